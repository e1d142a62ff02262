/* utf8proc's data for the page's engine: utf8proc.c reads its five tables
   through these pointers, which the JavaScript side sets, once it has put
   the tables (built from utf8proc's own by tables.c) into the engine's
   memory, when International letters are turned on. Only sets read with
   letters beyond A to Z read them, and the module reads none such before
   the tables are in. Included by utf8proc.c in place of its data. */
static const utf8proc_uint16_t* utf8proc_sequences;
static const utf8proc_uint16_t* utf8proc_stage1table;
static const utf8proc_uint16_t* utf8proc_stage2table;
static const utf8proc_property_t* utf8proc_properties;
static const utf8proc_uint16_t* utf8proc_combinations;

__attribute__((export_name("tharvel_web_set_unicode_tables")))
void tharvel_web_set_unicode_tables(const void* const* tables) {
  utf8proc_sequences = (const utf8proc_uint16_t*)tables[0];
  utf8proc_stage1table = (const utf8proc_uint16_t*)tables[1];
  utf8proc_stage2table = (const utf8proc_uint16_t*)tables[2];
  utf8proc_properties = (const utf8proc_property_t*)tables[3];
  utf8proc_combinations = (const utf8proc_uint16_t*)tables[4];
}
