// Puts the built wasm, the module's wrapper, the page's script and style
// and the shipped name sets together: OUT/npm/ (the module's package) and
// OUT/index.html (one file that needs nothing else, from disk or a site).
// Usage: node web/assemble.mjs ROOT OUT [DATA_DIR]   (ROOT/data by default)
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const [root, out, dataArgument] = process.argv.slice(2);
const web = path.join(root, 'web');
const read = (file) => fs.readFileSync(file, 'utf8');

const version = read(path.join(root, 'CMakeLists.txt'))
  .match(/project\(Tharvel VERSION ([0-9.]+)/)[1];
const wasm = fs.readFileSync(path.join(out, 'tharvel.wasm'));
// utf8proc's tables for International letters, as unicode/tables.c laid
// them out in its wasm's memory: one run of bytes, each table at an offset
// a multiple of 8, for the engine's memory. A test build of assemble.mjs
// alone may come without them.
function unicodeTables(file) {
  if (!fs.existsSync(file)) return null;
  const module = new WebAssembly.Module(fs.readFileSync(file));
  const imports = {};
  for (const { module: space, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind === 'function') (imports[space] ??= {})[name] = () => 0;
  }
  const { exports } = new WebAssembly.Instance(module, imports);
  const memory = new Uint8Array(exports.memory.buffer);
  const parts = [];
  const offsets = [];
  const entrySizes = [];
  let size = 0;
  for (let i = 0; i < 5; ++i) {
    offsets.push(size);
    entrySizes.push(exports.table_item_size(i));
    const start = exports.table(i);
    const part = memory.slice(start, start + exports.table_size(i));
    parts.push(part);
    size += Math.ceil(part.length / 8) * 8;
  }
  const bytes = Buffer.alloc(size);
  parts.forEach((part, i) => bytes.set(part, offsets[i]));
  // For the page: each table's bytes by their place within an entry (first
  // bytes of all entries, then second bytes, and so on). Neighbouring
  // entries differ little, so this packs to about two thirds.
  const byPlace = Buffer.alloc(size);
  const tables = parts.map((part, i) => ({ at: offsets[i], size: part.length, entry: entrySizes[i] }));
  for (const { at, size: length, entry } of tables) {
    const count = length / entry;
    for (let e = 0; e < count; ++e) {
      for (let b = 0; b < entry; ++b) byPlace[at + b * count + e] = bytes[at + e * entry + b];
    }
  }
  return { bytes, offsets, byPlace, tables };
}
const tables = unicodeTables(path.join(out, 'unicode-tables.wasm'));

// The module's engine in wasm.js, and the tables in unicode-tables.js,
// imported only when International letters are first asked for.
const decodeBase64 = `function decodeBase64(text) {
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
`;
const wasmModule = `// The name engine, compiled to WebAssembly.
const wasmBase64 = '${wasm.toString('base64')}';
${decodeBase64}
// The engine's wasm.
export async function engineBytes() {
  return decodeBase64(wasmBase64);
}

// utf8proc's tables for International letters: { bytes, offsets }.
export async function unicodeTables() {
  ${tables ? "const { tablesBase64, offsets } = await import('./unicode-tables.js');\n  return { bytes: decodeBase64(tablesBase64), offsets };"
    : "throw new Error('this build of the module has no tables for International letters');"}
}
`;

// The manifest's sections, [id] with key = value lines; only what the page
// shows is used. A missing manifest is no error.
function readManifest(file) {
  const sections = new Map();
  if (!fs.existsSync(file)) return sections;
  let current = null;
  for (const raw of read(file).split(/\r?\n/)) {
    const line = raw.trim();
    if (line === '' || line.startsWith('#') || line.startsWith(';')) continue;
    const header = line.match(/^\[(.+)\]$/);
    if (header) {
      current = { id: header[1].trim() };
      sections.set(current.id, current);
    } else if (current) {
      const equals = line.indexOf('=');
      if (equals > 0) current[line.slice(0, equals).trim()] = line.slice(equals + 1).trim();
    }
  }
  return sections;
}

// "orveni-female" -> "Orveni Female"
function titleFromFileName(id) {
  return id.split(/[-_ ]+/).filter(Boolean)
    .map((word) => word[0].toUpperCase() + word.slice(1)).join(' ');
}

const dataDir = dataArgument ?? path.join(root, 'data');
const manifest = readManifest(path.join(dataDir, 'name-sets.ini'));
const titles = new Map();
const kinds = new Map();
for (const section of manifest.values()) {
  const file = section.file ?? `${section.id}.gen`;
  if (section.title) titles.set(path.basename(file, '.gen'), section.title);
  if (section.kind) kinds.set(path.basename(file, '.gen'), section.kind);
}
// The shipped files one after another, in the order of their file names
// (kindred sets side by side pack smaller), and each set's place there.
const files = [];
let filesSize = 0;
const sets = fs.readdirSync(dataDir).filter((f) => f.endsWith('.gen')).sort()
  .map((file) => {
    const id = path.basename(file, '.gen');
    const bytes = fs.readFileSync(path.join(dataDir, file));
    const set = { id, title: titles.get(id) ?? titleFromFileName(id), at: filesSize, size: bytes.length };
    // Family-name sets come first in the page's family-name picker.
    if (kinds.get(id) === 'family') set.kind = 'family';
    files.push(bytes);
    filesSize += bytes.length;
    return set;
  })
  .sort((a, b) => a.title.localeCompare(b.title, 'en'));

// The module's package.
const npm = path.join(out, 'npm');
fs.mkdirSync(npm, { recursive: true });
fs.copyFileSync(path.join(web, 'src', 'tharvel.js'), path.join(npm, 'tharvel.js'));
fs.copyFileSync(path.join(web, 'src', 'tharvel.d.ts'), path.join(npm, 'tharvel.d.ts'));
fs.copyFileSync(path.join(web, 'npm-readme.md'), path.join(npm, 'README.md'));
fs.copyFileSync(path.join(root, 'LICENSE'), path.join(npm, 'LICENSE'));
fs.writeFileSync(path.join(npm, 'wasm.js'), wasmModule);
if (tables) {
  fs.writeFileSync(path.join(npm, 'unicode-tables.js'),
    `// utf8proc's Unicode tables, for International letters.\nexport const offsets = ${JSON.stringify(tables.offsets)};\n` +
    `export const tablesBase64 = '${tables.bytes.toString('base64')}';\n`);
}
fs.writeFileSync(path.join(npm, 'package.json'), `${JSON.stringify({
  name: 'tharvel',
  version,
  description: 'Pronounceable fantasy names made from a list of example names; the same names as tharvel-cli for the same seed',
  type: 'module',
  main: './tharvel.js',
  types: './tharvel.d.ts',
  exports: { '.': { types: './tharvel.d.ts', default: './tharvel.js' } },
  files: ['tharvel.js', 'tharvel.d.ts', 'wasm.js', 'unicode-tables.js', 'README.md', 'LICENSE'],
  keywords: ['names', 'fantasy', 'generator', 'rpg', 'webassembly'],
  license: 'MIT',
  engines: { node: '>=18' },
}, null, 2)}\n`);

// The page: its modules in one script, imports dropped and exports made
// plain declarations, in the order they depend on each other.
function inlineModule(source) {
  return source
    .replace(/^import [^;]+;\n/gm, '')
    .replace(/^export (async function|function|class|const|let)/gm, '$1');
}
const run = promisify(execFile);
// The engine, the name sets and the tables sit compressed, as base64 text in
// elements of their own outside the script, which so stays small to parse.
// zopfli writes the same zlib format as zlib itself, a tenth smaller; the
// browser's own DecompressionStream unpacks it, from disk as from a site.
// What is packed is checked by unpacking it here.
async function packed(bytes, name) {
  const file = path.join(out, `${name}.unpacked`);
  fs.writeFileSync(file, bytes);
  try {
    const { stdout } = await run('zopfli', ['--zlib', '-c', file],
      { encoding: 'buffer', maxBuffer: 256 * 1024 * 1024 });
    if (!zlib.inflateSync(stdout).equals(bytes)) throw new Error(`web: ${name} does not unpack as packed`);
    return stdout.toString('base64');
  } finally {
    fs.rmSync(file, { force: true });
  }
}
// The page's script and style, minified: comments and long names are for
// the sources, and a page carries them for nothing.
async function minified(source, loader) {
  const child = execFile('esbuild', ['--minify', `--loader=${loader}`, '--charset=utf8', '--log-level=warning'],
    { maxBuffer: 64 * 1024 * 1024 });
  const output = new Promise((resolve, reject) => {
    let text = '';
    // Decoded as a stream: a character may be split between two chunks.
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (chunk) => { text += chunk; });
    child.on('error', reject);
    child.on('close', (code) => (code === 0 ? resolve(text) : reject(new Error(`web: esbuild failed on the page's ${loader}`))));
  });
  child.stdin.end(source);
  return output;
}

const unpack = `${decodeBase64}
function unpack(element) {
  const stream = new DecompressionStream('deflate');
  const writer = stream.writable.getWriter();
  writer.write(decodeBase64(element.textContent));
  writer.close();
  return new Response(stream.readable).arrayBuffer();
}
`;
// The default engine and the name sets start to unpack (and the engine to
// compile) as soon as their elements are read, in a script of its own,
// while the browser reads the rest of the page; the page's script takes
// them from the elements.
const earlyScript = `(() => {
'use strict';
${unpack}
const engine = document.getElementById('tharvel-wasm');
// Compiled at once where the browser allows it, which is quicker than
// waiting for a background compile while the page is busy starting.
engine.compiling = unpack(engine).then((bytes) => {
  try {
    return new WebAssembly.Module(bytes);
  } catch {
    return WebAssembly.compile(bytes);
  }
});
const sets = document.getElementById('tharvel-sets');
sets.unpacking = unpack(sets);
})();
`;
// The tables are at the end of the page, read only once the rest is.
const pageWasm = `${unpack}
async function engineBytes() {
  const element = document.getElementById('tharvel-wasm');
  return element.compiling ?? new Uint8Array(await unpack(element));
}

const TABLES = ${JSON.stringify(tables?.tables ?? [])};
async function unicodeTables() {
  if (document.readyState === 'loading') {
    await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
  }
  const element = document.getElementById('tharvel-unicode');
  if (!element) throw new Error('this page has no tables for International letters');
  const byPlace = new Uint8Array(await unpack(element));
  const bytes = new Uint8Array(byPlace.length);
  for (const { at, size, entry } of TABLES) {
    const count = size / entry;
    for (let b = 0; b < entry; ++b) {
      for (let e = 0, from = at + b * count, to = at + b; e < count; ++e, to += entry) bytes[to] = byPlace[from + e];
    }
  }
  return { bytes, offsets: TABLES.map((table) => table.at) };
}
`;
// The shipped sets: their titles and places, and their files in one run.
const pageSets = `const SETS = JSON.parse(document.getElementById('tharvel-sets-index').textContent);
let shippedFiles = null;

async function unpackSets() {
  const element = document.getElementById('tharvel-sets');
  shippedFiles = new Uint8Array(await (element.unpacking ?? unpack(element)));
}

// The file of a shipped set, once unpackSets() is done.
function shippedFile(set) {
  return shippedFiles.subarray(set.at, set.at + set.size);
}
`;
const script = [pageWasm, read(path.join(web, 'src', 'tharvel.js')), pageSets,
  read(path.join(web, 'src', 'app.js'))].map(inlineModule).join('\n');
const [wasmText, setsText, tablesText, pageScript, early, style] = await Promise.all([
  packed(wasm, 'tharvel.wasm'),
  packed(Buffer.concat(files), 'sets'),
  tables ? packed(tables.byPlace, 'unicode-tables') : null,
  minified(`(() => {\n'use strict';\n${script}\n})();\n`, 'js'),
  minified(earlyScript, 'js'),
  minified(read(path.join(web, 'src', 'style.css')), 'css'),
]);
const json = (value) => JSON.stringify(value).replaceAll('<', '\\u003c');
const element = (type, id, text) => `<script type="${type}" id="${id}">${text}</script>`;
const inScript = (text) => text.trim().replaceAll('</script', '<\\/script');
const page = read(path.join(web, 'src', 'index.html'))
  .replace('/*STYLE*/', () => style.trim())
  .replace('<!--DATA-->', () => [
    element('application/octet-stream;base64', 'tharvel-wasm', wasmText),
    element('application/octet-stream;base64', 'tharvel-sets', setsText),
    element('application/json', 'tharvel-sets-index',
      json(sets.map(({ id, title, kind, at, size }) => ({ id, title, ...(kind ? { kind } : {}), at, size })))),
    `<script>${inScript(early)}</script>`].join('\n'))
  .replace('/*SCRIPT*/', () => inScript(pageScript))
  .replace('<!--LETTERS-->', () => (tablesText ? element('application/octet-stream;base64', 'tharvel-unicode', tablesText) : ''))
  .replaceAll('@VERSION@', version);
fs.writeFileSync(path.join(out, 'index.html'), page);
console.log(`web: ${path.join(out, 'index.html')} (${page.length} bytes, ${sets.length} name sets), ${npm}/`);
