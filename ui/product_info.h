// The product's name, version and notices, shared by the version
// information, the about box and the readme. Plain constants: no Qt here.
#pragma once

inline constexpr const char* kCompanyName = "Mirrowgate";
inline constexpr const char* kProductName = "Mirrowgate Tharvel";
inline constexpr const char* kProductVersion = "1.2";
inline constexpr const char* kFileDescription =
    "Generates random fantasy names";
inline constexpr const char* kWebAddress = "https://www.example.org/tharvel";
inline constexpr const char* kContactEmail = "tharvel@example.org";
inline constexpr const char* kCopyrightNotice = "Copyright (C) 2026 Mirrowgate";
