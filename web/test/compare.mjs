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

// Family names, titles and International letters: the module in node and
// the page's address against tharvel-cli's --surnames,
// --surname-max-syllables, --titles and --letters any, for a few seeds.
const work = fs.mkdtempSync(path.join(path.resolve(buildWeb), 'compare-'));
try {
  const titlesFile = path.join(work, 'titles.txt');
  fs.writeFileSync(titlesFile, '\ufeff{name} the Bold\r\nLady {name}\n\n  {name} of Ashford  \nLady {name}\n');
  // Letters beyond A to Z, hyphens and apostrophes, in NFD as well as NFC.
  const anyFile = path.join(work, 'any.gen');
  fs.writeFileSync(anyFile, ['Zoë Éowyn Fëanor Ragnhildr Þórsdóttir Mara-Lin D\'arveth Ælfwine Øystein',
    'Ярослав Мирослава Łucja Ingríðr Sigurðr Åsa Björn Çelik Ğazi Şeyma Ünal İlkay Dağhan',
    'Ame\u0301lie Bronte\u0308 Chloé Désirée Gaëlle Hélène Inès Jérôme Léa Maëlys Noémie Raphaël',
    'Ода Ирина Олена Тарас Богдан Мирон Остап Устина Ярина Орися', ''].join('\n'));
  const data = (file) => path.join(dataDir, file);
  const wholeSeeds = [0, 7, 42, 3000000000, 4294967295];
  const wholeCases = [
    // [label, cli arguments, module stream options (family given as a file), letters]
    ...[[2, 3], [3, 2], [4, 4], [10, 2]].map(([max, family]) => [
      `--surnames english-family.gen --surname-max-syllables ${family} -m ${max}`,
      ['-m', max, '--surnames', data('english-family.gen'), '--surname-max-syllables', family, data('english-male.gen')],
      { maxSyllables: max, surnames: 'english-family.gen', surnameMaxSyllables: family }, 'ascii', 'english-male.gen']),
    ['--surnames german-family.gen (as long as the name) --unique',
      ['-m', 3, '--unique', '--surnames', data('german-family.gen'), data('german-female.gen')],
      { maxSyllables: 3, unique: true, surnames: 'german-family.gen' }, 'ascii', 'german-female.gen'],
    ['--titles -m 4', ['-m', 4, '--titles', titlesFile, data('elves.gen')],
      { maxSyllables: 4, titles: fs.readFileSync(titlesFile) }, 'ascii', 'elves.gen'],
    ['--titles --surnames', ['--titles', titlesFile, '--surnames', data('nordic-family.gen'), data('nordic-male.gen')],
      { titles: fs.readFileSync(titlesFile, 'utf8'), surnames: 'nordic-family.gen' }, 'ascii', 'nordic-male.gen'],
    ['--letters any -m 4', ['--letters', 'any', '-m', 4, anyFile], { maxSyllables: 4 }, 'any', anyFile],
    ['--letters any on an A to Z file', ['--letters', 'any', '-m', 5, data('dwarves.gen')],
      { maxSyllables: 5 }, 'any', 'dwarves.gen'],
    ['--letters any --surnames --titles', ['--letters', 'any', '--surnames', anyFile, '--surname-max-syllables', 2,
      '--titles', titlesFile, anyFile], { surnames: anyFile, surnameMaxSyllables: 2, titles: fs.readFileSync(titlesFile) },
    'any', anyFile],
  ];
  const wholeWant = new Map();
  await Promise.all(wholeCases.flatMap(([label, args]) => wholeSeeds.map(async (seed) => {
    const { stdout } = await run(cli, ['-s', seed, '-n', COUNT, ...args].map(String), { maxBuffer: 1 << 24 });
    wholeWant.set(`${label} ${seed}`, stdout.split('\n').filter(Boolean));
  })));
  const engines = { ascii: tharvel, any: await load({ letters: 'any' }) };
  const read = (engine, file, letters) => engine.namesFromText(
    fs.readFileSync(path.isAbsolute(file) ? file : data(file)), { letters });
  for (const [label, , options, letters, file] of wholeCases) {
    const engine = engines[letters];
    const names = read(engine, file, letters);
    const family = options.surnames ? read(engine, options.surnames, letters) : null;
    for (const seed of wholeSeeds) {
      const stream = names.stream({ ...options, surnames: family, seed });
      check(`module ${label} -s ${seed}`, stream.read(COUNT), wholeWant.get(`${label} ${seed}`));
      stream.free();
    }
    family?.free();
    names.free();
  }
  // The page's address carries the shipped family sets, their longest and
  // the letters.
  const addressCases = wholeCases.filter(([, , options, , file]) => !options.titles &&
    !path.isAbsolute(file) && !options.unique);
  const page = await (await launch()).newPage();
  await page.goto(pageUrl(buildWeb));
  await page.waitForFunction(() => document.documentElement.dataset.ready !== undefined);
  try {
    for (const [label, , options, letters, file] of addressCases) {
      for (const seed of wholeSeeds) {
        const query = new URLSearchParams({ set: path.basename(file, '.gen'), max: options.maxSyllables ?? 3,
          seed, count: COUNT });
        if (options.surnames) query.set('surnames', path.basename(options.surnames, '.gen'));
        if (options.surnameMaxSyllables) query.set('surname-max', options.surnameMaxSyllables);
        if (letters === 'any') query.set('letters', 'any');
        // Once the page before has settled, its list is emptied.
        await page.evaluate(() => localStorage.clear());
        await page.goto(pageUrl(buildWeb, `?${query}`));
        await page.waitForFunction(() => document.documentElement.dataset.ready !== undefined);
        const shown = await page.$$eval('#list .text', (items) => items.map((i) => i.textContent));
        check(`page ?${query} (${label})`, shown, wholeWant.get(`${label} ${seed}`));
      }
    }
  } finally {
    await page.browser().close();
  }
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}

if (failures > 0) {
  console.error(`compare: ${failures} comparisons differ from ${cli}`);
  process.exit(1);
}
console.log(`compare: the module and the page's address give tharvel-cli's names for ${files.length} files`);
