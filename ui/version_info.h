// The program's version information, kept as data the way a resource script
// keeps it. Plain constants: no Qt here.
#pragma once

#include <cstdint>
#include <span>

#include "product/product_info.h"

struct VersionString {
  const char* key;
  const char* value;
};

struct VersionInfo {
  std::uint16_t fileVersion[4];
  std::uint16_t productVersion[4];
  std::uint32_t flagsMask;
  std::uint32_t flags;
  std::uint32_t fileOs;
  std::uint32_t fileType;
  std::uint16_t language;
  std::uint16_t codePage;
  // A view that owns nothing: the array behind it has to outlive the struct, as kVersionStrings
  // does, being a constant at namespace scope.
  std::span<const VersionString> strings;
};

inline constexpr std::uint32_t kVsFfPrivateBuild = 0x08;
inline constexpr std::uint32_t kVsFfSpecialBuild = 0x20;
inline constexpr std::uint32_t kVosWindows32 = 0x00000004;
inline constexpr std::uint32_t kVftApp = 0x00000001;

inline constexpr VersionString kVersionStrings[] = {
    {"Comments", kWebAddress},
    {"CompanyName", kCompanyName},
    {"FileDescription", kFileDescription},
    {"FileVersion", kProductVersion},
    {"InternalName", "Tharvel"},
    {"LegalCopyright", kCopyrightNotice},
    {"LegalTrademarks", "n/a"},
    {"OriginalFilename", "Tharvel.EXE"},
    {"PrivateBuild", "n/a"},
    {"ProductName", kProductName},
    {"ProductVersion", kProductVersion},
    {"SpecialBuild", "n/a"},
};

// Filled by position, so the order of the fields in VersionInfo counts. The flags come to 0x08 |
// 0x20 = 0x28, which lies within the mask 0x3F. The version numbers are written out here, while
// the FileVersion and ProductVersion strings take kProductVersion, so a new version has to be
// entered in both places.
inline constexpr VersionInfo kVersionInfo = {
    {1, 2, 0, 0},
    {1, 2, 0, 0},
    0x3F,
    kVsFfPrivateBuild | kVsFfSpecialBuild,
    kVosWindows32,
    kVftApp,
    0x0409,
    1200,
    kVersionStrings,
};
