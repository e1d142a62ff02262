/* tharvel.h in whatever dialect the compiler is told, C89 and later or
   C++98 and later: every type, constant and function of the interface is
   used once, so that a declaration the dialect or its warnings reject
   shows. Only compiled, never linked or run. */
#include <tharvel/tharvel.h>

#if THARVEL_VERSION_NUMBER < 20000L
#error "THARVEL_VERSION_NUMBER cannot be compared in #if"
#endif

/* Walks the C interface in a caller's order: make the names, ask about them, run a generator, fill
   options, draw from a stream, then free each handle. Handles come back through out parameters,
   and one status variable is overwritten by call after call, so only the load's result steers the
   flow. The values that are left meet in the last test and the return, which gives a compiler that
   warns of unused variables a use for them. The prototype ahead of the definition keeps
   missing-prototype warnings quiet. */
int use_interface(const char* path, const char* bytes, size_t size);

int use_interface(const char* path, const char* bytes, size_t size) {
  /* Every declaration stands before the first statement, because C89 rejects one that follows a
     statement. */
  tharvel_names* names = NULL;
  tharvel_generator* generator = NULL;
  tharvel_options* options = NULL;
  tharvel_stream* stream = NULL;
  tharvel_load_end end = THARVEL_LOAD_WHOLE_FILE;
  tharvel_error error = THARVEL_ERROR_NONE;
  tharvel_keep keep = THARVEL_KEEP_START;
  tharvel_status status = THARVEL_OK;
  char name[THARVEL_NAME_ROOM];
  char count_text[THARVEL_COUNT_TEXT_ROOM];
  /* Room for the four names that tharvel_stream_read is asked for below; the two fours belong
     together. */
  char batch[4 * THARVEL_NAME_ROOM];
  uint64_t count = 0;
  uint32_t state = 0;
  size_t written = 0, bytes_written = 0;
  int kept = 0, cut = 0, dropped = 0, more = 0, overflow = 0, can = 0;
  int known = 0, tables = 0;
  long streak = THARVEL_HOPELESS_STREAK;
  const char* text = tharvel_version();

  if (tharvel_version_number() != THARVEL_VERSION_NUMBER) text = "another";
  text = tharvel_status_text(THARVEL_GAVE_UP);
  text = tharvel_error_text(THARVEL_ERROR_NOT_FOUND);
  status = tharvel_names_load(path, THARVEL_LOAD_REGULAR_ONLY, &names, &end,
                              &error);
  /* The fallback fills the same handle, so the calls below work on whichever source gave the
     names. */
  if (status != THARVEL_OK) {
    status = tharvel_names_from_bytes(bytes, size, &names, &end);
  }
  status = tharvel_names_words(names, &kept, &cut, &dropped, &more);
  status = tharvel_names_count(names, THARVEL_MAX_SYLLABLES, &tables);
  status = tharvel_names_distinct(names, 2, 3, &count, &overflow);
  status = tharvel_names_distinct_text(names, 2, 3, count_text,
                                       sizeof count_text);
  status = tharvel_generator_new(names, 2, 3, 7u, &generator);
  status = tharvel_generator_can_make_names(generator, &can);
  status = tharvel_generator_press(generator, name, sizeof name);
  status = tharvel_generator_next(generator, name, sizeof name);
  status = tharvel_generator_state(generator, &state);
  status = tharvel_generator_set_state(generator, state);
  status = tharvel_generator_free(generator);
  status = tharvel_options_new(&options);
  status = tharvel_options_set_limits(options, 2, THARVEL_MAX_SYLLABLES);
  status = tharvel_options_set_unique(options, 1);
  status = tharvel_options_set_new_only(options, 1);
  /* The 8 counts the bytes of both lines with their newlines, 3 + 1 + 3 + 1, without the closing
     NUL. */
  status = tharvel_options_add_exclude(options, "orc\nbad\n", 8);
  status = tharvel_options_set_keep(options, keep, "Arathel");
  status = tharvel_options_add_seen(options, "Arathel", 7);
  status = tharvel_stream_new(names, options, 7u, &stream);
  status = tharvel_options_free(options);
  status = tharvel_stream_next(stream, name, sizeof name);
  status = tharvel_stream_press(stream, name, sizeof name);
  status = tharvel_stream_read(stream, 4, batch, sizeof batch, &written,
                               &bytes_written);
  status = tharvel_stream_left(stream, count_text, sizeof count_text, &known);
  status = tharvel_stream_state(stream, &state);
  status = tharvel_stream_free(stream);
  status = tharvel_names_free(names);
  if (end == THARVEL_LOAD_OPEN_FAILED || error == THARVEL_ERROR_OTHER ||
      keep == THARVEL_KEEP_END || streak == 0 || text == NULL ||
      status == THARVEL_HOPELESS) {
    return 1;
  }
  /* The comparison turns the unsigned values, one of them 64 bits wide, into an int of 0 or 1, so
     the sum needs no narrowing. */
  return kept + cut + dropped + more + overflow + can + known + tables +
         (count + state + written + bytes_written != 0);
}
