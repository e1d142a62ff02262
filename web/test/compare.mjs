// The page's address and the module in node give the names tharvel-cli
// prints, for every shipped name file, every longest name from 2 to 10 and
// 20 seeds. Usage: node compare.mjs BUILD_WEB THARVEL_CLI DATA_DIR
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import { launch, pageUrl } from './browser.mjs';

const [buildWeb, cli, dataDir] = process.argv.slice(2);
const { load } = await import(path.resolve(buildWeb, 'npm', 'tharvel.js'));

const files = fs.readdirSync(dataDir).filter((f) => f.endsWith('.gen')).sort();
assert.ok(files.length > 0, `no name files in ${dataDir}`);
// Seeds from both ends of the range and between.
const seeds = [0, 1, 2, 7, 42, 99, 1000, 4242, 65535, 65536, 123456, 999999, 2 ** 24,
  305419896, 2 ** 31 - 1, 2 ** 31, 3000000000, 3735928559, 4294967294, 4294967295];
const maxima = [2, 3, 4, 5, 6, 7, 8, 9, 10];
const COUNT = 25;
const FILTERS = [['--unique', { unique: true }], ['--new-only', { newOnly: true }]];

// tharvel-cli's names for every case: one shell a file runs its cases, four
// files at a time, each run's names after a line with its key.
const run = promisify(execFile);
const quote = (text) => `'${String(text).replaceAll("'", "'\\''")}'`;
const cases = new Map();
for (const file of files) {
  const lines = [];
  for (const max of maxima) {
    const runs = seeds.map((seed) => [`${file} ${max} ${seed}`, seed, []]);
    for (const [flag] of FILTERS) runs.push([`${file} ${max} ${seeds[max]} ${flag}`, seeds[max], [flag]]);
    for (const [key, seed, extra] of runs) {
      lines.push(`echo ${quote(`@@ ${key}`)}; ${quote(cli)} -s ${seed} -n ${COUNT} -m ${max} ` +
        `${extra.join(' ')} ${quote(path.join(dataDir, file))} 2>/dev/null`);
    }
  }
  cases.set(file, lines.join('\n'));
}
const want = new Map();
const queue = [...cases.values()];
await Promise.all([0, 1, 2, 3].map(async () => {
  while (queue.length > 0) {
    const { stdout } = await run('sh', ['-c', queue.shift()], { maxBuffer: 1 << 26 });
    let key = null;
    for (const line of stdout.split('\n')) {
      if (line.startsWith('@@ ')) want.set(key = line.slice(3), []);
      else if (line !== '') want.get(key).push(line);
    }
  }
}));

let failures = 0;
function check(label, got, expected) {
  try {
    assert.ok(expected.length > 0, 'tharvel-cli printed nothing');
    assert.deepEqual(got, expected);
  } catch {
    ++failures;
    console.error(`FAIL ${label}\n  got  ${got.join(' ')}\n  want ${expected.join(' ')}`);
  }
}

// The module in node: every file, maximum and seed, and the filters on one
// seed a maximum.
const tharvel = await load();
for (const file of files) {
  const names = tharvel.namesFromText(fs.readFileSync(path.join(dataDir, file)));
  for (const max of maxima) {
    for (const seed of seeds) {
      const stream = names.stream({ maxSyllables: max, seed });
      check(`module ${file} -m ${max} -s ${seed}`, stream.read(COUNT), want.get(`${file} ${max} ${seed}`));
      stream.free();
    }
    for (const [flag, options] of FILTERS) {
      const seed = seeds[max];
      const stream = names.stream({ maxSyllables: max, seed, ...options });
      check(`module ${file} -m ${max} -s ${seed} ${flag}`, stream.read(COUNT),
        want.get(`${file} ${max} ${seed} ${flag}`));
      stream.free();
    }
  }
  names.free();
}

// The page's address: every file and maximum with the seeds taken in turn,
// and every seed on the first file, in four tabs at once.
const jobs = [];
files.forEach((file, f) => maxima.forEach((max, m) => {
  jobs.push({ file, max, seed: seeds[(f * maxima.length + m) % seeds.length] });
}));
for (const seed of seeds) jobs.push({ file: files[0], max: 4, seed });
// The filters in the address, on every file.
for (const file of files) {
  for (const [flag] of FILTERS) jobs.push({ file, max: 3, seed: seeds[3], flag });
}
const browser = await launch();
try {
  // Each tab with storage of its own, emptied before each address: the
  // list then holds just the address's names.
  const tabs = await Promise.all([0, 1, 2, 3].map(async () =>
    (await browser.createBrowserContext()).newPage()));
  await Promise.all(tabs.map(async (tab, t) => {
    for (let j = t; j < jobs.length; j += tabs.length) {
      const { file, max, seed, flag } = jobs[j];
      const set = path.basename(file, '.gen');
      const filter = flag ? `&${flag.slice(2)}=1` : '';
      const query = `?set=${set}&max=${max}&seed=${seed}&count=${COUNT}${filter}`;
      if (j >= tabs.length) await tab.evaluate(() => localStorage.clear());
      await tab.goto(pageUrl(buildWeb, query));
      await tab.waitForFunction(() => document.documentElement.dataset.ready !== undefined);
      const shown = await tab.$$eval('#list .text', (items) => items.map((i) => i.textContent));
      check(`page ${query}`, shown, want.get(`${file} ${max} ${seed}${flag ? ` ${flag}` : ''}`));
    }
  }));
} finally {
  await browser.close();
}

if (failures > 0) {
  console.error(`compare: ${failures} comparisons differ from ${cli}`);
  process.exit(1);
}
console.log(`compare: the module and the page's address give tharvel-cli's names for ${files.length} files`);
