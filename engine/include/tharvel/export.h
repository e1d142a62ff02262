/* Marks the declarations that make up the library's public interface: the
   shared library exports these and nothing else. C as well as C++, since
   the C interface (tharvel.h) includes it. */
#pragma once

#if defined(_WIN32)
#if defined(THARVEL_BUILDING_SHARED)
#define THARVEL_API __declspec(dllexport)
#elif defined(THARVEL_SHARED)
#define THARVEL_API __declspec(dllimport)
#else
#define THARVEL_API
#endif
#else
#define THARVEL_API __attribute__((visibility("default")))
#endif
