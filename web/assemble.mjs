// Puts the built wasm, the module's wrapper, the page's script and style
// and the shipped name sets together: OUT/npm/ (the module's package) and
// OUT/index.html (one file that needs nothing else, from disk or a site).
// Usage: node web/assemble.mjs ROOT OUT [DATA_DIR]   (ROOT/data by default)
import fs from 'node:fs';
import path from 'node:path';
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
  let size = 0;
  for (let i = 0; i < 5; ++i) {
    offsets.push(size);
    const start = exports.table(i);
    const part = memory.slice(start, start + exports.table_size(i));
    parts.push(part);
    size += Math.ceil(part.length / 8) * 8;
  }
  const bytes = Buffer.alloc(size);
  parts.forEach((part, i) => bytes.set(part, offsets[i]));
  return { bytes, offsets };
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
const sets = fs.readdirSync(dataDir).filter((f) => f.endsWith('.gen')).sort()
  .map((file) => {
    const id = path.basename(file, '.gen');
    const bytes = fs.readFileSync(path.join(dataDir, file));
    const set = { id, title: titles.get(id) ?? titleFromFileName(id) };
    // Family-name sets come first in the page's family-name picker.
    if (kinds.get(id) === 'family') set.kind = 'family';
    // As text where it is UTF-8 (smaller once gzipped), else as its bytes;
    // also as its bytes where a '<' could end the page's element early.
    try {
      set.text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
      if (set.text.includes('<')) throw new Error('not plain text');
    } catch {
      delete set.text;
      set.bytes = bytes.toString('base64');
    }
    return set;
  })
  .sort((a, b) => a.title.localeCompare(b.title, 'en'));
const setsModule = `export const SETS = ${JSON.stringify(sets)};\n`;
// On the page each set's file is an element of its own, outside the script:
// the script stays small to compile, and only the set in use is read.
const attribute = (text) => text.replaceAll('&', '&amp;').replaceAll('"', '&quot;');
const pageSets = `const SETS = ${JSON.stringify(sets.map(({ id, title, kind, bytes }) =>
  ({ id, title, ...(kind ? { kind } : {}), ...(bytes !== undefined ? { base64: true } : {}) })))};\n`;
const setElements = sets.map((set) =>
  `<script type="text/plain" id="tharvel-set-${attribute(set.id)}">${set.text ?? set.bytes}</script>\n`).join('');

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
// The engine and the tables compressed, as base64 text in an element of its own outside
// the script, which so stays small to parse: base64 of the compressed
// bytes takes less room in a gzipped page than base64 of the wasm. The
// browser's own DecompressionStream unpacks it, from disk as from a site.
const packed = (bytes) => zlib.deflateSync(bytes, { level: 9 }).toString('base64');
const unpack = `${decodeBase64}
function unpack(element) {
  const stream = new DecompressionStream('deflate');
  const writer = stream.writable.getWriter();
  writer.write(decodeBase64(element.textContent));
  writer.close();
  return new Response(stream.readable).arrayBuffer();
}
`;
// The default engine starts to unpack and compile as soon as its element is
// read, in a script of its own, while the browser reads the rest of the
// page; the page's script takes the compiled module from the element.
const earlyScript = `<script>
(() => {
'use strict';
${unpack}
const element = document.getElementById('tharvel-wasm');
// Compiled at once where the browser allows it, which is quicker than
// waiting for a background compile while the page is busy starting.
element.compiling = unpack(element).then((bytes) => {
  try {
    return new WebAssembly.Module(bytes);
  } catch {
    return WebAssembly.compile(bytes);
  }
});
})();
</script>
`;
const pageWasm = `${unpack}
async function engineBytes() {
  const element = document.getElementById('tharvel-wasm');
  return element.compiling ?? new Uint8Array(await unpack(element));
}

async function unicodeTables() {
  const element = document.getElementById('tharvel-unicode');
  if (!element) throw new Error('this page has no tables for International letters');
  return { bytes: new Uint8Array(await unpack(element)), offsets: ${JSON.stringify(tables?.offsets ?? [])} };
}
`;
const lettersElement = tables
  ? `<script type="application/octet-stream;base64" id="tharvel-unicode">${packed(tables.bytes)}</script>\n`
  : '';
const script = [pageWasm, read(path.join(web, 'src', 'tharvel.js')), pageSets,
  read(path.join(web, 'src', 'app.js'))].map(inlineModule).join('\n');
const page = read(path.join(web, 'src', 'index.html'))
  .replace('/*STYLE*/', () => read(path.join(web, 'src', 'style.css')))
  .replace('/*WASM*/', () => packed(wasm))
  .replace('<!--LETTERS-->\n', () => earlyScript + lettersElement + setElements)
  .replace('/*SCRIPT*/', () => script.replaceAll('</script', '<\\/script'))
  .replaceAll('@VERSION@', version);
fs.writeFileSync(path.join(out, 'index.html'), page);
console.log(`web: ${path.join(out, 'index.html')} (${page.length} bytes, ${sets.length} name sets), ${npm}/`);
