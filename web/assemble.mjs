// Puts the built wasm, the module's wrapper, the page's script and style
// and the shipped name sets together: OUT/npm/ (the module's package) and
// OUT/index.html (one file that needs nothing else, from disk or a site).
// Usage: node web/assemble.mjs ROOT OUT [DATA_DIR]   (ROOT/data by default)
import fs from 'node:fs';
import path from 'node:path';

const [root, out, dataArgument] = process.argv.slice(2);
const web = path.join(root, 'web');
const read = (file) => fs.readFileSync(file, 'utf8');

const version = read(path.join(root, 'CMakeLists.txt'))
  .match(/project\(Tharvel VERSION ([0-9.]+)/)[1];
const wasm = fs.readFileSync(path.join(out, 'tharvel.wasm'));
const wasmModule = `// The name engine, compiled to WebAssembly.\nexport const wasmBase64 = '${wasm.toString('base64')}';\n`;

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
for (const section of manifest.values()) {
  const file = section.file ?? `${section.id}.gen`;
  if (section.title) titles.set(path.basename(file, '.gen'), section.title);
}
const sets = fs.readdirSync(dataDir).filter((f) => f.endsWith('.gen')).sort()
  .map((file) => {
    const id = path.basename(file, '.gen');
    const bytes = fs.readFileSync(path.join(dataDir, file));
    const set = { id, title: titles.get(id) ?? titleFromFileName(id) };
    // As text where it is UTF-8 (smaller once gzipped), else as its bytes.
    try {
      set.text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch {
      set.bytes = bytes.toString('base64');
    }
    return set;
  })
  .sort((a, b) => a.title.localeCompare(b.title, 'en'));
const setsModule = `export const SETS = ${JSON.stringify(sets)};\n`;

// The module's package.
const npm = path.join(out, 'npm');
fs.mkdirSync(npm, { recursive: true });
fs.copyFileSync(path.join(web, 'src', 'tharvel.js'), path.join(npm, 'tharvel.js'));
fs.copyFileSync(path.join(web, 'src', 'tharvel.d.ts'), path.join(npm, 'tharvel.d.ts'));
fs.copyFileSync(path.join(web, 'npm-readme.md'), path.join(npm, 'README.md'));
fs.copyFileSync(path.join(root, 'LICENSE'), path.join(npm, 'LICENSE'));
fs.writeFileSync(path.join(npm, 'wasm.js'), wasmModule);
fs.writeFileSync(path.join(npm, 'package.json'), `${JSON.stringify({
  name: 'tharvel',
  version,
  description: 'Pronounceable fantasy names made from a list of example names; the same names as tharvel-cli for the same seed',
  type: 'module',
  main: './tharvel.js',
  types: './tharvel.d.ts',
  exports: { '.': { types: './tharvel.d.ts', default: './tharvel.js' } },
  files: ['tharvel.js', 'tharvel.d.ts', 'wasm.js', 'README.md', 'LICENSE'],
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
// The wasm as text in an element of its own, outside the script, which so
// stays small to parse.
const pageWasm = "const wasmBase64 = document.getElementById('tharvel-wasm').textContent;\n";
const script = [pageWasm, read(path.join(web, 'src', 'tharvel.js')), setsModule,
  read(path.join(web, 'src', 'app.js'))].map(inlineModule).join('\n');
const page = read(path.join(web, 'src', 'index.html'))
  .replace('/*STYLE*/', () => read(path.join(web, 'src', 'style.css')))
  .replace('/*WASM*/', () => wasm.toString('base64'))
  .replace('/*SCRIPT*/', () => script.replaceAll('</script', '<\\/script'))
  .replaceAll('@VERSION@', version);
fs.writeFileSync(path.join(out, 'index.html'), page);
console.log(`web: ${path.join(out, 'index.html')} (${page.length} bytes, ${sets.length} name sets), ${npm}/`);
