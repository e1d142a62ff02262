// utf8proc's data with only what the engine's letters read: the fields of
// each code point's properties that its calls look at (category,
// canonical combining class, decomposition, case folding, composition) are
// kept, the others (bidirectional class, case mappings, width, grapheme
// boundaries, compatibility decompositions) set to utf8proc's "none"; the
// properties and table blocks that so become equal are shared, and only
// the sequences still pointed to are kept. The engine's calls give the
// same results from it, in a fraction of the size.
// Usage: node utf8proc-trim.mjs LETTERS_CPP UTF8PROC_DATA_C OUT_C
import fs from 'node:fs';

const [lettersCpp, dataFile, outFile] = process.argv.slice(2);

// Only these calls and options read nothing beyond the kept fields; any
// other use of utf8proc in the engine stops the build here, rather than
// giving other names on the page than elsewhere.
const calls = new Set(['utf8proc_category', 'utf8proc_decompose_char', 'utf8proc_decompose',
  'utf8proc_normalize_utf32', 'utf8proc_iterate', 'utf8proc_encode_char']);
const options = new Set(['STABLE', 'COMPOSE', 'DECOMPOSE', 'STRIPMARK', 'CASEFOLD']);
const source = fs.readFileSync(lettersCpp, 'utf8');
for (const [call] of source.matchAll(/\butf8proc_[a-z0-9_]+(?=\s*\()/g)) {
  if (!calls.has(call)) throw new Error(`utf8proc-trim: the engine calls ${call}; check which fields it reads`);
}
for (const [, option] of source.matchAll(/\bUTF8PROC_([A-Z0-9_]+)/g)) {
  if (!options.has(option) && !option.startsWith('CATEGORY_')) {
    throw new Error(`utf8proc-trim: the engine uses UTF8PROC_${option}; check which fields it reads`);
  }
}

const text = fs.readFileSync(dataFile, 'utf8');
function table(name) {
  const match = text.match(new RegExp(`(static const [a-z0-9_]+ ${name}\\[\\] = \\{)([^;]*)(\\};)`));
  if (!match) throw new Error(`utf8proc-trim: no table ${name}`);
  return match;
}
const numbers = (body) => body.split(',').map((s) => s.trim()).filter(Boolean).map(Number);

// The property rows: 17 fields, in the struct's order.
const FIELDS = ['category', 'combining_class', 'bidi_class', 'decomp_type', 'decomp_seqindex',
  'casefold_seqindex', 'uppercase_seqindex', 'lowercase_seqindex', 'titlecase_seqindex',
  'comb_index', 'bidi_mirrored', 'comp_exclusion', 'ignorable', 'control_boundary', 'charwidth',
  'pad', 'boundclass'];
const NONE = {
  bidi_class: '0', uppercase_seqindex: 'UINT16_MAX', lowercase_seqindex: 'UINT16_MAX',
  titlecase_seqindex: 'UINT16_MAX', bidi_mirrored: 'false', ignorable: 'false',
  control_boundary: 'false', charwidth: '0', boundclass: 'UTF8PROC_BOUNDCLASS_OTHER',
};
const properties = table('utf8proc_properties');
const rows = [...properties[2].matchAll(/\{([^}]*)\}/g)].map(([, row]) => {
  const fields = row.split(',').map((s) => s.trim());
  if (fields.length !== FIELDS.length) throw new Error(`utf8proc-trim: a property row of ${fields.length} fields`);
  const kept = FIELDS.map((field, i) => NONE[field] ?? fields[i]);
  // A compatibility decomposition is used only with UTF8PROC_COMPAT.
  const type = FIELDS.indexOf('decomp_type');
  if (kept[type] !== '0') {
    kept[type] = '0';
    kept[FIELDS.indexOf('decomp_seqindex')] = 'UINT16_MAX';
  }
  return kept;
});
// The sequences that the kept decompositions and case foldings point to,
// and nothing else: each index is (count << 14) | offset, where a count of
// 3 means the count is the first entry; a code point beyond 16 bits takes
// two entries.
const oldSequences = numbers(table('utf8proc_sequences')[2]);
const sequences = [];
const sequenceIndex = new Map();
function keptSequence(value) {
  if (value === 'UINT16_MAX') return value;
  const index = Number(value);
  const offset = index & 0x3FFF;
  let count = index >> 14;
  let at = offset;
  if (count >= 3) count = oldSequences[at++];
  for (let n = 0; n <= count; ++n) at += (oldSequences[at] & 0xF800) === 0xD800 ? 2 : 1;
  const entries = oldSequences.slice(offset, at).join(',');
  if (!sequenceIndex.has(entries)) {
    sequenceIndex.set(entries, sequences.length);
    sequences.push(...oldSequences.slice(offset, at));
  }
  const kept = sequenceIndex.get(entries);
  if (kept > 0x3FFF) throw new Error('utf8proc-trim: sequences too long');
  return String((index & ~0x3FFF) | kept);
}
for (const row of rows) {
  for (const field of ['decomp_seqindex', 'casefold_seqindex']) {
    row[FIELDS.indexOf(field)] = keptSequence(row[FIELDS.indexOf(field)]);
  }
}
const rowIndex = new Map();
const newRows = [];
const rowMap = rows.map((fields) => {
  const row = fields.join(', ');
  if (!rowIndex.has(row)) {
    rowIndex.set(row, newRows.length);
    newRows.push(row);
  }
  return rowIndex.get(row);
});

// stage1[c >> 8] is the start of c's block of 256 in stage2.
const stage1 = table('utf8proc_stage1table');
const stage2 = table('utf8proc_stage2table');
const first = numbers(stage1[2]);
const second = numbers(stage2[2]).map((index) => rowMap[index]);
const blockIndex = new Map();
const newSecond = [];
const newFirst = first.map((start) => {
  const block = second.slice(start, start + 256).join(',');
  if (!blockIndex.has(block)) {
    blockIndex.set(block, newSecond.length);
    newSecond.push(...second.slice(start, start + 256));
  }
  return blockIndex.get(block);
});
if (newSecond.length > 0xFFFF || newRows.length > 0xFFFF) throw new Error('utf8proc-trim: tables too large');

const lines = (values, perLine) => {
  const out = [];
  for (let i = 0; i < values.length; i += perLine) out.push(`  ${values.slice(i, i + perLine).join(', ')},`);
  return `\n${out.join('\n')}\n`;
};
const sequencesTable = table('utf8proc_sequences');
const trimmed = text
  .replace(sequencesTable[0], `${sequencesTable[1]}${lines(sequences, 16)}${sequencesTable[3]}`)
  .replace(properties[0], `${properties[1]}${newRows.map((row) => `\n  {${row}},`).join('')}\n${properties[3]}`)
  .replace(stage1[0], `${stage1[1]}${lines(newFirst, 16)}${stage1[3]}`)
  .replace(stage2[0], `${stage2[1]}${lines(newSecond, 16)}${stage2[3]}`);
fs.writeFileSync(outFile, `/* utf8proc's data, trimmed by web/utf8proc-trim.mjs for the page's engine. */\n${trimmed}`);
console.log(`utf8proc-trim: ${rows.length} properties -> ${newRows.length}, ` +
  `${second.length / 256} blocks -> ${newSecond.length / 256}, ` +
  `${oldSequences.length} sequence entries -> ${sequences.length}`);
