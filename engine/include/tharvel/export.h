/* Marks the declarations that make up the library's public interface: the
   shared library exports these and nothing else. Plain C89, since the C
   interface (tharvel.h) includes it. */
#ifndef THARVEL_EXPORT_H
#define THARVEL_EXPORT_H

#if defined(_WIN32)
#if defined(THARVEL_BUILDING_SHARED)
#define THARVEL_API __declspec(dllexport)
#elif defined(THARVEL_SHARED)
#define THARVEL_API __declspec(dllimport)
#else
#define THARVEL_API
#endif
#elif defined(__GNUC__)
#define THARVEL_API __attribute__((visibility("default")))
#else
#define THARVEL_API
#endif

#endif /* THARVEL_EXPORT_H */
