/* utf8proc's five tables (trimmed by utf8proc-trim.mjs) laid out in wasm
   memory as the engine's utf8proc.c reads them: web/assemble.mjs takes
   each table's bytes from this module's memory for the page and the
   module to copy into the engine's. */
#include "utf8proc.h"
#include "utf8proc_data.c"

static const void* const tables[5] = {utf8proc_sequences, utf8proc_stage1table,
                                      utf8proc_stage2table, utf8proc_properties,
                                      utf8proc_combinations};
static const unsigned sizes[5] = {sizeof utf8proc_sequences, sizeof utf8proc_stage1table,
                                  sizeof utf8proc_stage2table, sizeof utf8proc_properties,
                                  sizeof utf8proc_combinations};

__attribute__((export_name("table"))) const void* table(int i) { return tables[i]; }
static const unsigned item_sizes[5] = {
    sizeof utf8proc_sequences[0], sizeof utf8proc_stage1table[0], sizeof utf8proc_stage2table[0],
    sizeof utf8proc_properties[0], sizeof utf8proc_combinations[0]};

__attribute__((export_name("table_size"))) unsigned table_size(int i) { return sizes[i]; }
/* The size of one entry: the page stores each table's bytes by their place
   within an entry, which packs far smaller. */
__attribute__((export_name("table_item_size"))) unsigned table_item_size(int i) {
  return item_sizes[i];
}
