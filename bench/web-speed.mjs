// The figures of bench/web-speed; see there. Usage: node web-speed.mjs BUILD_WEB CLI ROOT
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, pageUrl } from '../web/test/browser.mjs';

const [buildWeb, cli, root] = process.argv.slice(2);
const elves = path.join(root, 'data', 'elves.gen');
const BATCH = 1000000;
const ROUNDS = 5;
let missed = 0;

function report(what, value, unit, goal, better) {
  const met = better === 'low' ? value <= goal : value >= goal;
  if (!met) ++missed;
  const shown = typeof value === 'number' ? value.toFixed(value < 10 ? 2 : 1) : value;
  console.log(`${what.padEnd(44)} ${String(shown).padStart(10)} ${unit.padEnd(8)} goal ${better === 'low' ? '<=' : '>='} ${goal} ${met ? '' : '(missed)'}`);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const page = fs.readFileSync(path.join(buildWeb, 'index.html'), 'utf8');
const gzipped = (text) => zlib.gzipSync(text, { level: 9 }).length / 1024;
report('index.html, gzipped', gzipped(page), 'KB', 150, 'low');
report('tharvel.wasm', fs.statSync(path.join(buildWeb, 'tharvel.wasm')).size / 1024, 'KB', 40, 'low');
// utf8proc's tables for International letters, which the page carries but
// puts into the engine only when they are turned on: their share of the
// page, and the page without them.
const tablesElement = /<script [^>]*id="tharvel-unicode">[^<]*<\/script>\n?/;
if (tablesElement.test(page)) {
  const without = gzipped(page.replace(tablesElement, ''));
  console.log(`${'  ... without the International letters\' tables'.padEnd(44)} ${without.toFixed(1).padStart(10)} KB`);
  console.log(`${'  ... the tables\' share'.padEnd(44)} ${(gzipped(page) - without).toFixed(1).padStart(10)} KB`);
}

// tharvel-cli: ten million names into /dev/null, the best of three.
const cliTimes = [];
for (let i = 0; i < 3; ++i) {
  const start = process.hrtime.bigint();
  const out = fs.openSync('/dev/null', 'w');
  spawnSync(cli, ['-n', '10000000', '-m', '3', '-s', '1', elves], { stdio: ['ignore', out, 'ignore'] });
  fs.closeSync(out);
  cliTimes.push(Number(process.hrtime.bigint() - start) / 1e9);
}
const cliRate = 10 / Math.min(...cliTimes);

// The module in Chromium: its two files as one script on a blank page.
const inline = (file) => fs.readFileSync(path.join(buildWeb, 'npm', file), 'utf8')
  .replace(/^import [^;]+;\n/gm, '').replace(/^export (async function|function|class|const|let)/gm, '$1');
const browser = await launch();
try {
  const tab = await browser.newPage();
  await tab.goto('about:blank');
  await tab.addScriptTag({ content: `${inline('wasm.js')}\n${inline('tharvel.js')}\nwindow.tharvelLoad = load;` });
  const rates = await tab.evaluate(async (text, batch, rounds) => {
    const tharvel = await window.tharvelLoad();
    const names = tharvel.namesFromText(text);
    const stream = names.stream({ maxSyllables: 3, seed: 1 });
    stream.read(batch); // warm up
    const rate = (call) => {
      const times = [];
      for (let r = 0; r < rounds; ++r) {
        const start = performance.now();
        call();
        times.push(performance.now() - start);
      }
      return batch / (Math.min(...times) / 1000) / 1e6;
    };
    return { text: rate(() => stream.readText(batch)), array: rate(() => stream.read(batch)) };
  }, fs.readFileSync(elves, 'utf8'), BATCH, ROUNDS);
  report('names/s, module readText() in Chromium', rates.text, 'M/s', 5, 'high');
  report('names/s, module read() (an array) in Chromium', rates.array, 'M/s', 5, 'high');
  console.log(`${'names/s, tharvel-cli into /dev/null'.padEnd(44)} ${cliRate.toFixed(1).padStart(10)} M/s`);
  // The batches' tab, with its engines' memory, is closed before the page
  // is timed, as a game master opens the page in a browser doing nothing.
  await tab.close();

  // Opening the page from disk until its first name is on it: a fresh tab
  // each time, the median of ten.
  const firstName = [];
  const painted = [];
  for (let i = 0; i < 10; ++i) {
    const tab2 = await browser.newPage();
    await tab2.goto(pageUrl(buildWeb, `?set=elves&max=3&seed=${i}&count=1`));
    await tab2.waitForFunction(() => performance.getEntriesByName('tharvel-first-name-painted').length > 0);
    const [at, paint] = await tab2.evaluate(() => ['tharvel-first-name', 'tharvel-first-name-painted']
      .map((mark) => performance.getEntriesByName(mark)[0].startTime));
    firstName.push(at);
    painted.push(paint);
    await tab2.close();
  }
  // On screen once the frame that shows it is painted: the goal is on that.
  console.log(`${'first name in the page, from opening it'.padEnd(44)} ${median(firstName).toFixed(1).padStart(10)} ms`);
  report('  ... and painted, on screen', median(painted), 'ms', 100, 'low');
} finally {
  await browser.close();
}
process.exit(missed > 0 ? 1 : 0);
