"""The C interface, tharvel/tharvel.h, bound through ctypes: every
function's argument and result types declared, and the library found
beside this file (the wheel's copy) or else on the system."""

from __future__ import annotations

import ctypes
import ctypes.util
import os
from typing import Any

# The values of tharvel.h, which never change.
NAME_ROOM = 201
COUNT_TEXT_ROOM = 40
MAX_SYLLABLES = 10
LOAD_REGULAR_ONLY = 1
LOAD_ANY_LETTERS = 2
ANY_NAME_ROOM = 801

_int_p = ctypes.POINTER(ctypes.c_int)
_handle_p = ctypes.POINTER(ctypes.c_void_p)
_size_p = ctypes.POINTER(ctypes.c_size_t)
_u32_p = ctypes.POINTER(ctypes.c_uint32)
_status = ctypes.c_int
_handle = ctypes.c_void_p
_text = ctypes.c_char_p

_SIGNATURES: dict[str, tuple[Any, list[Any]]] = {
    "tharvel_version": (ctypes.c_char_p, []),
    "tharvel_version_number": (ctypes.c_long, []),
    "tharvel_status_text": (ctypes.c_char_p, [ctypes.c_int]),
    "tharvel_error_text": (ctypes.c_char_p, [ctypes.c_int]),
    "tharvel_names_load": (_status, [_text, ctypes.c_uint, _handle_p,
                                     _int_p, _int_p]),
    "tharvel_names_from_bytes": (_status, [_text, ctypes.c_size_t,
                                           _handle_p, _int_p]),
    "tharvel_names_load_with": (_status, [_text, ctypes.c_uint, _handle_p,
                                          _int_p, _int_p]),
    "tharvel_names_from_bytes_with": (_status, [_text, ctypes.c_size_t,
                                                ctypes.c_uint, _handle_p,
                                                _int_p]),
    "tharvel_names_letters": (_status, [_handle, _int_p, _int_p, _int_p]),
    "tharvel_names_first_beyond_ascii": (_status, [_handle, _text,
                                                   ctypes.c_size_t]),
    "tharvel_any_letters_available": (ctypes.c_int, []),
    "tharvel_options_set_ignore_marks": (_status, [_handle, ctypes.c_int]),
    "tharvel_names_words": (_status, [_handle, _int_p, _int_p, _int_p,
                                      _int_p]),
    "tharvel_names_count": (_status, [_handle, ctypes.c_int, _int_p]),
    "tharvel_names_distinct_text": (_status, [_handle, ctypes.c_int,
                                              ctypes.c_int, _text,
                                              ctypes.c_size_t]),
    "tharvel_names_free": (_status, [_handle]),
    "tharvel_generator_new": (_status, [_handle, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_uint32, _handle_p]),
    "tharvel_generator_can_make_names": (_status, [_handle, _int_p]),
    "tharvel_generator_free": (_status, [_handle]),
    "tharvel_options_new": (_status, [_handle_p]),
    "tharvel_options_set_limits": (_status, [_handle, ctypes.c_int,
                                             ctypes.c_int]),
    "tharvel_options_set_unique": (_status, [_handle, ctypes.c_int]),
    "tharvel_options_set_new_only": (_status, [_handle, ctypes.c_int]),
    "tharvel_options_add_exclude": (_status, [_handle, _text,
                                              ctypes.c_size_t]),
    "tharvel_options_free": (_status, [_handle]),
    "tharvel_options_set_surnames": (_status, [_handle, _handle,
                                               ctypes.c_int]),
    "tharvel_options_set_titles": (_status, [_handle, _text,
                                             ctypes.c_size_t, _int_p]),
    "tharvel_stream_new": (_status, [_handle, _handle, ctypes.c_uint32,
                                     _handle_p]),
    "tharvel_stream_next": (_status, [_handle, ctypes.c_void_p,
                                      ctypes.c_size_t]),
    "tharvel_stream_read": (_status, [_handle, ctypes.c_size_t,
                                      ctypes.c_void_p, ctypes.c_size_t,
                                      _size_p, _size_p]),
    "tharvel_stream_left": (_status, [_handle, _text, ctypes.c_size_t,
                                      _int_p]),
    "tharvel_stream_state": (_status, [_handle, _u32_p]),
    "tharvel_stream_free": (_status, [_handle]),
}


def _find_library() -> str:
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                        "_libtharvel.so")
    if os.path.exists(here):
        return here
    # A source checkout without the wheel's copy: the installed library.
    found = ctypes.util.find_library("tharvel")
    return found if found is not None else "libtharvel.so.2"


def _load() -> Any:
    library = ctypes.CDLL(_find_library())
    for name, (result, arguments) in _SIGNATURES.items():
        function = getattr(library, name)
        function.restype = result
        function.argtypes = arguments
    return library


lib: Any = _load()
