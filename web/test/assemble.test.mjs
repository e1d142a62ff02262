// The page ships every name file of the data folder, titled as the
// manifest says, or from its file name when the manifest has no title or
// there is no manifest. Usage: node assemble.test.mjs BUILD_WEB
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const [buildWeb] = process.argv.slice(2);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tharvel-assemble-'));
const failures = [];

function shippedSets(given) {
  const data = fs.mkdtempSync(path.join(work, 'data-'));
  const out = fs.mkdtempSync(path.join(work, 'out-'));
  for (const [name, content] of Object.entries(given)) fs.writeFileSync(path.join(data, name), content);
  fs.copyFileSync(path.join(buildWeb, 'tharvel.wasm'), path.join(out, 'tharvel.wasm'));
  execFileSync('node', [path.join(root, 'web', 'assemble.mjs'), root, out, data], { stdio: 'ignore' });
  const page = fs.readFileSync(path.join(out, 'index.html'), 'utf8');
  const element = (id) => page.match(new RegExp(`<script type="[^"]*" id="${id}">([^<]*)</script>`))[1];
  const sets = JSON.parse(element('tharvel-sets-index'));
  // Every file's bytes are in the page, in the packed run of all of them.
  const files = zlib.inflateSync(Buffer.from(element('tharvel-sets'), 'base64'));
  for (const set of sets) {
    assert.deepEqual(files.subarray(set.at, set.at + set.size), Buffer.from(given[`${set.id}.gen`]), set.id);
  }
  return sets.map(({ id, title }) => [id, title]);
}

const names = 'Kala Kilo Kema Kuro Kasi\n';
const cases = [
  ['no manifest: titles from the file names, in order of title',
    { 'sea-folk.gen': names, 'dwarves.gen': names, 'notes.txt': 'not shipped' },
    [['dwarves', 'Dwarves'], ['sea-folk', 'Sea Folk']]],
  ['a file that could end an element early is shipped as it is',
    { 'odd.gen': 'Kala </script> Kilo <!-- Kema\n' }, [['odd', 'Odd']]],
  ['a file that is not UTF-8 is shipped byte for byte',
    { 'latin.gen': Buffer.from([0x4b, 0xe4, 0x6c, 0x61, 0x20, 0x4b, 0x69, 0x6c, 0x6f, 0x0a]), 'plain.gen': names },
    [['latin', 'Latin'], ['plain', 'Plain']]],
  ['a manifest titles the sets it names; the others keep their file names',
    {
      'sea-folk.gen': names, 'dwarves.gen': names, 'orc_clans.gen': names,
      'name-sets.ini': '# shipped sets\n[sea-folk]\nfile = sea-folk.gen\ntitle = Coastal Folk (mixed)\n' +
        'culture = coastal\n\n[dwarves]\ntitle=Mountain Dwarves\nfile=dwarves.gen\n' +
        '[ghost]\nfile = ghost.gen\ntitle = Not Shipped\n',
    },
    [['sea-folk', 'Coastal Folk (mixed)'], ['dwarves', 'Mountain Dwarves'], ['orc_clans', 'Orc Clans']]],
  ['a title that could end the page\'s elements early stays as it is',
    { 'odd.gen': names, 'name-sets.ini': '[odd]\ntitle = Odd </script><!-- & "Kin"\n' },
    [['odd', 'Odd </script><!-- & "Kin"']]],
];
try {
  for (const [name, files, want] of cases) {
    try {
      assert.deepEqual(shippedSets(files), want);
    } catch (error) {
      failures.push(`FAIL ${name}\n${error.message}`);
    }
  }
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
if (failures.length > 0) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('assemble: the shipped sets and their titles are right');
