// The page from disk in headless Chromium, used as a person would: clicks,
// keys, the file chooser and a dropped file.
// Usage: node page.test.mjs BUILD_WEB THARVEL_CLI
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { launch, openPage, pageUrl } from './browser.mjs';

const [buildWeb, cli] = process.argv.slice(2);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
const fixtures = fs.mkdtempSync(path.join(os.tmpdir(), 'tharvel-page-'));
const fixture = (name, content) => {
  const file = path.join(fixtures, name);
  fs.writeFileSync(file, content);
  return file;
};
// Five names of two syllables: 15 distinct names, 5 of them the file's own.
const small = fixture('small.gen', 'Kala Kilo Kema Kuro Kasi\n');
const binary = fixture('picture.gen', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 13, 1, 2, 3]));
const utf16 = fixture('wide.gen', Buffer.from('\ufeffKala Kilo Kema Kuro Kasi', 'utf16le'));
const nothing = fixture('too-few.gen', 'Kala Kilo Mira\n');
const manyWords = fixture('many.gen', 'Kala Kilo Kema Kuro Kasi '.repeat(200000));
const huge = fixture('huge.gen', 'Kala Kilo Kema Kuro Kasi\n'.repeat(700000));

function cliLines(args) {
  try {
    return execFileSync(cli, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] })
      .split('\n').filter(Boolean);
  } catch (error) {
    return error.stdout.split('\n').filter(Boolean);
  }
}

const listed = (page) => page.$$eval('#list .text', (items) => items.map((i) => i.textContent));
const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const idle = (page) => page.waitForFunction(() => !document.getElementById('many').disabled);

async function setCount(page, value) {
  await page.click('#count', { clickCount: 3 });
  await page.keyboard.type(String(value));
}

// Reloads `tab` with its stored session changed by `changes`, as a session
// saved earlier would come back.
async function reloadWithSession(tab, changes) {
  await tab.evaluate((changes) => {
    const session = JSON.parse(localStorage.getItem('tharvel.session'));
    localStorage.setItem('tharvel.session', JSON.stringify({ ...session, ...changes }));
  }, changes);
  await tab.reload();
  await tab.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

async function chooseFile(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
  await chooser.accept([file]);
}

// A tab with storage of its own, so that its settings start at the defaults.
let browser = null;
async function freshPage() {
  const tab = await (await browser.createBrowserContext()).newPage();
  await tab.setViewport({ width: 1280, height: 800 });
  await tab.goto(pageUrl(buildWeb));
  await tab.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return tab;
}

const results = [];
async function step(name, body) {
  try {
    await body();
    results.push([name, null]);
  } catch (error) {
    results.push([name, error]);
  }
}

browser = await launch();
try {
  const page = await openPage(browser, pageUrl(buildWeb));

  await step('every control has a name a screen reader reads, and results are announced', async () => {
    const unnamed = [];
    const named = new Set();
    const walk = (node) => {
      if (node.name) named.add(`${node.role} ${node.name}`);
      if (['button', 'checkbox', 'combobox', 'slider', 'spinbutton'].includes(node.role) && !node.name?.trim()) {
        unnamed.push(node.role);
      }
      for (const child of node.children ?? []) walk(child);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: false }));
    assert.deepEqual(unnamed, []);
    for (const control of ['button Generate a Name', 'combobox Name set', 'slider Longest name',
      'spinbutton Count', 'checkbox No Repeats', 'checkbox New Names Only', 'button Undo']) {
      assert.ok(named.has(control), `${control} is not in the accessibility tree`);
    }
    assert.equal(await page.$eval('#status', (e) => e.getAttribute('role')), 'status');
    assert.equal(await page.$eval('#name', (e) => e.getAttribute('aria-live')), 'polite');
    assert.equal(await page.$eval('#message', (e) => e.getAttribute('role')), 'alert');
  });

  await step('Generate a Name shows a name of the chosen set and lists it', async () => {
    assert.equal(await page.$eval('#set', (s) => s.value), 'elves');
    await page.click('#generate');
    await page.waitForFunction(() => document.querySelectorAll('#list li').length === 1);
    const [name] = await listed(page);
    assert.equal((await text(page, '#name')).trim(), name);
    // Every name the set can make within 2 to 3 syllables.
    const all = new Set(cliLines(['--unique', '-n', '100000', '-s', '1', '-m', '3',
      path.join(root, 'data', 'elves.gen')]));
    assert.ok(all.has(name), `${name} is no name elves.gen can make`);
  });

  await step('the drop-down offers every shipped set by title, and keys choose another', async () => {
    const shipped = fs.readdirSync(path.join(root, 'data')).filter((f) => f.endsWith('.gen')).length;
    const tab = await freshPage();
    const titles = await tab.$$eval('#set optgroup[label="Name sets"] option', (options) => options.map((o) => o.text));
    assert.equal(titles.length, shipped);
    assert.ok(titles.includes('Elves'));
    assert.equal(await tab.$eval('#set', (s) => s.selectedOptions[0].text), 'Elves');
    await tab.focus('#set');
    await tab.keyboard.press('ArrowDown');
    const next = await tab.$eval('#set', (s) => s.value);
    assert.notEqual(next, 'elves');
    await tab.click('#generate');
    await tab.waitForFunction(() => document.querySelectorAll('#list li').length === 1);
    await tab.reload();
    await tab.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await tab.$eval('#set', (s) => s.value), next);
    assert.equal(await tab.$$eval('#set optgroup[label="Name sets"] option', (options) => options.length), shipped);
    await tab.close();
  });

  await step('keys alone: Tab to the button and Enter generates', async () => {
    await page.focus('#max');
    await page.keyboard.press('ArrowRight'); // 4 syllables
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'generate');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('#list li').length === 2);
    assert.match(await text(page, '#max-value'), /^4 syllables$/);
  });

  await step('on a phone the page stays where it is while the list shows its newest name', async () => {
    const phone = await freshPage();
    await phone.setViewport({ width: 360, height: 740 });
    await setCount(phone, 30);
    await phone.click('#many');
    await phone.waitForFunction(() => document.querySelectorAll('#list li').length === 30);
    await phone.evaluate(() => window.scrollTo(0, 0));
    const before = await phone.$eval('#generate', (b) => b.getBoundingClientRect().top);
    await phone.click('#generate');
    await phone.waitForFunction(() => document.querySelectorAll('#list li').length === 31);
    // Two frames: the list scrolls in the first.
    await phone.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.equal(await phone.evaluate(() => window.scrollY), 0);
    assert.equal(await phone.$eval('#generate', (b) => b.getBoundingClientRect().top), before);
    const inList = await phone.$eval('#list', (list) => {
      const last = list.lastElementChild.getBoundingClientRect();
      const box = list.getBoundingClientRect();
      return last.bottom <= box.bottom + 1 && last.top >= box.top - 1;
    });
    assert.ok(inList, 'the newest name is out of sight in the list');
    await phone.reload();
    await phone.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await phone.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.equal(await phone.evaluate(() => window.scrollY), 0, 'a reopened page is not at its top');
    await phone.browserContext().close();
  });

  await step('Generate many adds the count and the status gives the exact numbers', async () => {
    await setCount(page, 12);
    await page.click('#many');
    await page.waitForFunction(() => document.querySelectorAll('#list li').length === 14);
    const stats = JSON.parse(execFileSync(cli, ['--stats', '--json', '-m', '4',
      path.join(root, 'data', 'elves.gen')], { encoding: 'utf8' }));
    const count = stats.distinctNames.toLocaleString('en-US');
    assert.equal(await text(page, '#status'),
      `Elves can make ${count} names of 2 to 4 syllables · 14 names in the list.`);
  });

  await step('a long batch fills the list in slices and ends with the whole count', async () => {
    await page.click('#clear');
    await setCount(page, 10000);
    await page.click('#many');
    await page.waitForFunction(() => document.querySelectorAll('#list li').length === 10000,
      { timeout: 60000 });
    await idle(page);
    assert.match(await text(page, '#status'), /· 10,000 names in the list\.$/);
    await page.click('#clear');
  });

  await step('open a small file, then No Repeats gives each of its names once and says so', async () => {
    await chooseFile(page, small);
    await page.waitForFunction(() => document.getElementById('set').value === 'file:small.gen');
    await page.click('#unique');
    await page.focus('#max');
    await page.keyboard.press('Home'); // 2 syllables
    await setCount(page, 100);
    await page.click('#many');
    await idle(page);
    const names = await listed(page);
    const all = cliLines(['--unique', '-n', '100', '-s', '1', '-m', '2', small]);
    assert.equal(all.length, 15);
    assert.deepEqual([...names].sort(), [...all].sort());
    assert.equal(await text(page, '#message'),
      'Only 15 distinct names can be made within these limits; all have been shown.');
    // Once more gives nothing new, and the same words.
    await page.click('#generate');
    await idle(page);
    assert.equal((await listed(page)).length, 15);
    assert.equal(await text(page, '#message'),
      'Only 15 distinct names can be made within these limits; all have been shown.');
  });

  await step('New Names Only with No Repeats leaves out the file\'s own names', async () => {
    await page.click('#clear');
    await page.click('#new-only');
    await page.click('#many');
    await idle(page);
    const names = await listed(page);
    const want = cliLines(['--unique', '--new-only', '-n', '100', '-s', '1', '-m', '2', small]);
    assert.equal(want.length, 10);
    assert.deepEqual([...names].sort(), [...want].sort());
    assert.equal(await text(page, '#message'),
      'Only 10 distinct names can be made with these options; all have been shown.');
    await page.click('#new-only');
  });

  await step('favourites by click and by Space, and Favourites only shows just those', async () => {
    await page.click('#list li:nth-child(2) .fav');
    await page.click('#list li:nth-child(4) .text');
    await page.keyboard.press('Space');
    const favs = await page.$$eval('#list li', (items) => items.filter((i) =>
      i.querySelector('.fav').getAttribute('aria-pressed') === 'true').map((i) =>
      i.querySelector('.text').textContent));
    const names = await listed(page);
    assert.deepEqual(favs, [names[1], names[3]]);
    // The buttons of the list are named after their names.
    assert.equal(await page.$eval('#list li:nth-child(2) .fav', (b) => b.getAttribute('aria-label')),
      `Favourite ${names[1]}`);
    await page.click('#favourites-only');
    assert.deepEqual(await listed(page), favs);
    await page.click('#favourites-only');
  });

  await step('delete by button and by key, and undo brings both back in order', async () => {
    const before = await listed(page);
    await page.click('#list li:nth-child(1) .delete');
    await page.click('#list li:nth-child(1) .text');
    await page.keyboard.press('Delete');
    assert.deepEqual(await listed(page), before.slice(2));
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Control');
    assert.deepEqual(await listed(page), before.slice(1));
    await page.click('#undo');
    assert.deepEqual(await listed(page), before);
    assert.equal(await page.$eval('#undo', (b) => b.disabled), false);
  });

  await step('Save as text writes the list, one name a line', async () => {
    const downloads = fs.mkdtempSync(path.join(fixtures, 'downloads-'));
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#save');
    const file = path.join(downloads, 'names.txt');
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
    assert.equal(fs.readFileSync(file, 'utf8'), (await listed(page)).map((n) => `${n}\n`).join(''));
  });

  await step('reload: the list, favourites, settings and the opened file are back', async () => {
    const before = await page.$$eval('#list li', (items) => items.map((i) =>
      [i.querySelector('.text').textContent, i.querySelector('.fav').getAttribute('aria-pressed')]));
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const after = await page.$$eval('#list li', (items) => items.map((i) =>
      [i.querySelector('.text').textContent, i.querySelector('.fav').getAttribute('aria-pressed')]));
    assert.deepEqual(after, before);
    assert.equal(await page.$eval('#set', (s) => s.value), 'file:small.gen');
    assert.equal(await page.$eval('#unique', (c) => c.checked), true);
    assert.equal(await page.$eval('#max', (m) => m.value), '2');
    // The opened file came back, and No Repeats still knows the list: the
    // names left are the file's own, which New Names Only kept out.
    await page.click('#generate');
    await page.waitForFunction((n) => document.querySelectorAll('#list li').length === n,
      {}, before.length + 1);
    const [added] = (await listed(page)).slice(-1);
    assert.ok(['Kala', 'Kilo', 'Kema', 'Kuro', 'Kasi'].includes(added), added);
  });

  await step('a list of thousands opens at its newest names, fills in order, and a star leaves it where it is', async () => {
    const long = await freshPage();
    const count = 3000;
    await long.click('#generate');
    await long.waitForFunction(() => document.querySelectorAll('#list li').length === 1);
    await reloadWithSession(long,
      { names: Array.from({ length: count }, (_, i) => ({ text: `Name${i}`, fav: false, set: 'elves' })) });
    await long.waitForFunction((count) => document.querySelectorAll('#list li').length === count, {}, count);
    const texts = await listed(long);
    assert.deepEqual([texts[0], texts[1500], texts.at(-1)], ['Name0', 'Name1500', `Name${count - 1}`]);
    assert.equal(new Set(texts).size, count);
    // The newest name in sight, and the list's one tab stop on its first.
    const end = await long.$eval('#list', (list) => list.scrollHeight - list.clientHeight - list.scrollTop);
    assert.ok(end <= 2, `the list is ${end} px short of its end`);
    assert.deepEqual(await long.$$eval('#list li[tabindex="0"] .text', (items) => items.map((i) => i.textContent)), ['Name0']);
    // A star half-way down: marked, and the list stays where it was.
    const place = () => long.$eval('#list li:nth-child(1501)',
      (item) => item.getBoundingClientRect().top - item.parentElement.getBoundingClientRect().top);
    await long.$eval('#list li:nth-child(1501)', (item) => item.scrollIntoView({ block: 'center' }));
    const at = await place();
    await long.click('#list li:nth-child(1501) .fav');
    await long.waitForFunction(() => document.querySelector('#list li:nth-child(1501) .fav').getAttribute('aria-pressed') === 'true');
    assert.ok(Math.abs(await place() - at) <= 2, `the starred name moved from ${at} to ${await place()} px`);
    assert.match(await text(long, '#status'), / 1 favourite\.$/);
    await long.keyboard.down('Control');
    await long.keyboard.press('z');
    await long.keyboard.up('Control');
    await long.waitForFunction(() => document.querySelector('#list li:nth-child(1501) .fav').getAttribute('aria-pressed') === 'false');
    assert.equal((await listed(long)).length, count);
    await long.close();
  });

  await step('drop a file on the page and it becomes the name set', async () => {
    const dropped = fixture('dropped.gen', fs.readFileSync(path.join(root, 'data', 'dwarves.gen')));
    const session = await page.createCDPSession();
    const data = { items: [], files: [dropped], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop']) {
      await session.send('Input.dispatchDragEvent', { type, x: 300, y: 300, data });
    }
    await page.waitForFunction(() => document.getElementById('set').value === 'file:dropped.gen');
    assert.equal(await text(page, '#message'), '');
    await page.click('#unique');
    await page.click('#generate');
    await idle(page);
    const [last] = (await listed(page)).slice(-1);
    assert.ok(new Set(cliLines(['--unique', '-n', '100000', '-s', '1', '-m', '2', dropped])).has(last));
  });

  await step('dropping a folder gives one clear message and changes nothing', async () => {
    const folder = fs.mkdtempSync(path.join(fixtures, 'folder-'));
    const before = await page.$eval('#set', (s) => s.value);
    const session = await page.createCDPSession();
    const data = { items: [], files: [folder], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop']) {
      await session.send('Input.dispatchDragEvent', { type, x: 300, y: 300, data });
    }
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    assert.match(await text(page, '#message'), new RegExp(`^${path.basename(folder)} could not be read: `));
    assert.equal(await page.$eval('#set', (s) => s.value), before);
  });

  const badFiles = [
    ['a binary file', binary, /^picture\.gen is not a text file of names; the name set stays /],
    ['a UTF-16 file', utf16, /^wide\.gen is saved as UTF-16 text, from which no names can be read\.\nSave it as UTF-8/],
    ['a file that can make no name', nothing,
      /^No name can be made from this file at any length\.\nIt holds 3 names of 2 syllables; each length needs at least 5\.$/],
    ['a file of a million words', manyWords, /^many\.gen has more than 400 words; only the first 400 are used\.$/],
    ['a file over 16 MiB', huge,
      /^Only the first 16 MiB of huge\.gen were read; the rest was ignored\.\nhuge\.gen has more than 400 words/],
  ];
  for (const [what, file, message] of badFiles) {
    await step(`opening ${what} gives one clear message and the page goes on`, async () => {
      await chooseFile(page, file);
      await page.waitForFunction(() => document.getElementById('message').textContent !== '');
      assert.match(await text(page, '#message'), message);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), 'true');
    });
  }

  await step('Generate on a file that can make no name says why, not that names ran out', async () => {
    await chooseFile(page, nothing);
    await page.waitForFunction(() => document.getElementById('set').value === 'file:too-few.gen');
    const count = (await listed(page)).length;
    await page.click('#generate');
    await idle(page);
    assert.equal((await listed(page)).length, count);
    assert.match(await text(page, '#message'), /^No name can be made from this file at any length\./);
  });

  await step('a damaged store: the page starts empty, says so, keeps the copy and works', async () => {
    await page.evaluate(() => localStorage.setItem('tharvel.session', '{"names": [1, 2'));
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.match(await text(page, '#message'), /^The saved list could not be read/);
    assert.equal((await listed(page)).length, 0);
    assert.equal(await page.evaluate(() => localStorage.getItem('tharvel.session.damaged')),
      '{"names": [1, 2');
    await page.click('#generate');
    await page.waitForFunction(() => document.querySelectorAll('#list li').length === 1);
  });

  await step('a full store: the names stay on the page and the message says why', async () => {
    const full = await browser.newPage();
    await full.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    await full.goto(pageUrl(buildWeb));
    await full.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await full.click('#generate');
    await full.waitForFunction(() => document.querySelectorAll('#list li').length >= 1);
    assert.match(await text(full, '#message'), /^The browser's storage is full or turned off \(QuotaExceededError\)/);
    await full.close();
  });

  await step('Copy all copies the list, one name a line, and Copy one name', async () => {
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(pageUrl(buildWeb), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']).catch(() => {});
    await page.click('#copy-all');
    const names = await listed(page);
    await page.waitForFunction(() => /Copied/.test(document.getElementById('status').textContent));
    assert.match(await text(page, '#status'),
      new RegExp(`Copied ${names.length} ${names.length === 1 ? 'name' : 'names'}\\.$`));
    const copied = await page.evaluate(() => navigator.clipboard.readText()).catch((e) => `unreadable: ${e.message}`);
    assert.equal(copied, names.map((n) => `${n}\n`).join(''));
    // One name: its Copy button, and Enter on it in the list.
    await page.click('#list li:nth-child(1) .copy');
    await page.waitForFunction((n) => document.getElementById('status').textContent.endsWith(`Copied ${n}.`),
      {}, names[0]);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), names[0]);
  });

  await step('a shared address adds tharvel-cli\'s names to the list, and a reload keeps them', async () => {
    const before = await listed(page);
    assert.ok(before.length > 0);
    await page.goto(pageUrl(buildWeb, '?set=elves&max=4&seed=7&count=3&unique=1'));
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const want = cliLines(['--unique', '-s', '7', '-n', '3', '-m', '4', path.join(root, 'data', 'elves.gen')]);
    assert.deepEqual(await listed(page), [...before, ...want]);
    assert.equal((await text(page, '#name')).trim(), want.at(-1));
    assert.equal(new URL(page.url()).search, '?set=elves&max=4&unique=1');
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.deepEqual(await listed(page), [...before, ...want]);
  });

  await step('from a web server, with its own origin, a shared address gives the same names', async () => {
    // A plain static server, as a game master might put the page up; it
    // serves the one file and nothing else.
    const server = http.createServer((request, response) => {
      if (new URL(request.url, 'http://localhost').pathname !== '/index.html') {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      fs.createReadStream(path.join(buildWeb, 'index.html')).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
      const served = await freshPage();
      await served.goto(`http://127.0.0.1:${server.address().port}/index.html?set=dwarves&max=5&seed=11&count=20`);
      await served.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      assert.deepEqual(await listed(served),
        cliLines(['-s', '11', '-n', '20', '-m', '5', path.join(root, 'data', 'dwarves.gen')]));
      await served.close();
    } finally {
      server.close();
    }
  });

  await step('in a browser without Uint8Array.fromBase64 the page reads its engine, sets and tables all the same', async () => {
    const older = await (await browser.createBrowserContext()).newPage();
    await older.evaluateOnNewDocument(() => { delete Uint8Array.fromBase64; });
    await older.goto(pageUrl(buildWeb, '?set=dwarves&max=5&seed=11&count=20&letters=any'));
    await older.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await older.evaluate(() => typeof Uint8Array.fromBase64), 'undefined');
    assert.deepEqual(await listed(older),
      cliLines(['--letters', 'any', '-s', '11', '-n', '20', '-m', '5', path.join(root, 'data', 'dwarves.gen')]));
    await older.close();
  });

  await step('family names, their longest and International letters by clicks, in the address', async () => {
    const whole = await freshPage();
    await whole.click('#whole summary');
    await whole.select('#set', 'english-male');
    await whole.select('#surnames', 'english-family');
    await whole.select('#surname-max', '2');
    await whole.click('#letters');
    await whole.waitForFunction(() => /[?&]letters=any/.test(location.search));
    assert.equal(new URL(whole.url()).search,
      '?set=english-male&max=3&surnames=english-family&surname-max=2&letters=any');
    // The status counts whole names: the given names' space times the family's.
    const stats = (max, file) => BigInt(JSON.parse(execFileSync(cli, ['--stats', '--json', '-m', String(max),
      path.join(root, 'data', file)], { encoding: 'utf8' })).distinctNames);
    const count = stats(3, 'english-male.gen') * stats(2, 'english-family.gen');
    assert.match(await text(whole, '#status'),
      new RegExp(`^English, male can make ${count.toLocaleString('en-US')} whole names of 2 to 3 syllables`));
    await whole.click('#generate');
    await whole.waitForFunction(() => document.querySelectorAll('#list li').length === 1);
    const [name] = await listed(whole);
    assert.match(name, /^\S+ \S+$/);
    // Back to none: the address and the names are today's again.
    await whole.select('#surnames', '');
    await whole.click('#letters');
    await whole.waitForFunction(() => !/letters=/.test(location.search));
    assert.equal(new URL(whole.url()).search, '?set=english-male&max=3');
    assert.equal(await whole.$eval('#surname-max', (s) => s.disabled), true);
    await whole.close();
  });

  await step('a titles file by the file chooser: a bad one is refused with its line, a good one used', async () => {
    const titles = await freshPage();
    const bad = fixture('bad-titles.txt', '{name} the Bold\nthe Bold\n');
    let cliMessage = '';
    try {
      execFileSync(cli, ['--titles', bad, path.join(root, 'data', 'elves.gen')], { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (error) {
      cliMessage = error.stderr.toString().trim().replace(/^tharvel-cli: [^:]*: /, '');
    }
    assert.equal(cliMessage, 'line 2 holds no {name}');
    await titles.click('#whole summary');
    const pick = async (file) => {
      const [chooser] = await Promise.all([titles.waitForFileChooser(), titles.click('#open-titles')]);
      await chooser.accept([file]);
    };
    await pick(bad);
    await titles.waitForFunction(() => document.getElementById('message').textContent !== '');
    assert.match(await text(titles, '#message'), new RegExp(`^bad-titles\\.txt: ${cliMessage.replace(/[{}]/g, '\\$&')}\\. The titles stay as they were`));
    assert.equal(await titles.$eval('#titles', (s) => s.value), '');
    const good = fixture('titles.txt', '{name} the Bold\nLady {name}\n');
    await pick(good);
    await titles.waitForFunction(() => document.getElementById('titles').value === 'file:titles.txt');
    assert.equal(await text(titles, '#message'), '');
    // From a known state, the page's names are tharvel-cli's with --titles;
    // the titles are kept over a reload.
    await reloadWithSession(titles, { names: [], state: 7 });
    assert.equal(await titles.$eval('#titles', (s) => s.value), 'file:titles.txt');
    await setCount(titles, 8);
    await titles.click('#many');
    await titles.waitForFunction(() => document.querySelectorAll('#list li').length === 8);
    assert.deepEqual(await listed(titles),
      cliLines(['-s', '7', '-n', '8', '--titles', good, path.join(root, 'data', 'elves.gen')]));
    // A shared address gives its names without titles, which it cannot
    // carry, and the file stays at hand.
    await titles.goto(pageUrl(buildWeb, '?set=elves&seed=7&count=2'));
    await titles.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.deepEqual((await listed(titles)).slice(-2),
      cliLines(['-s', '7', '-n', '2', path.join(root, 'data', 'elves.gen')]));
    assert.equal(await titles.$eval('#titles', (s) => s.value), '');
    await titles.click('#whole summary');
    await titles.select('#titles', 'file:titles.txt');
    await titles.click('#generate');
    await titles.waitForFunction(() => / the Bold$|^Lady /.test(document.getElementById('name').textContent));
    await titles.close();
  });

  await step('a file of letters beyond A to Z: the message points to International letters, which read it', async () => {
    const letters = await freshPage();
    const nordic = fixture('nordic.gen', 'Þórunn Sigríður Guðrún Ásdís Ragnhildr Þórsdóttir Björk Hafdís Ingríðr Sigurðr\n');
    // Words in NFD and in other scripts, which take every one of the page's
    // Unicode tables to read as tharvel-cli does.
    const scripts = fixture('scripts.gen', 'Þórunn Sigríður Guðrún Ásdís Ragnhildr Björk Hafdís Ingríðr\n' +
      'Ame\u0301lie Bronte\u0308 Mara-Lin D\u2019arveth Ярослав Мирослава Οδυσσέας Ἀθηνᾶ Ælfwine Øystein\n');
    await chooseFile(letters, nordic);
    await letters.waitForFunction(() => document.getElementById('message').textContent !== '');
    assert.match(await text(letters, '#message'),
      /letters outside A to Z, which end a name \(as in “Þórunn”\); turn on International letters to read them\.$/);
    await letters.click('#whole summary');
    await letters.click('#letters');
    await letters.waitForFunction(() => /letters=any/.test(location.search));
    assert.equal(await text(letters, '#message'), '');
    await reloadWithSession(letters, { names: [], state: 3 });
    assert.equal(await letters.$eval('#letters', (c) => c.checked), true);
    await setCount(letters, 10);
    await letters.click('#many');
    await letters.waitForFunction(() => document.querySelectorAll('#list li').length === 10);
    assert.deepEqual(await listed(letters), cliLines(['--letters', 'any', '-s', '3', '-n', '10', nordic]));
    await chooseFile(letters, scripts);
    await letters.waitForFunction(() => /scripts/.test(document.getElementById('set').selectedOptions[0]?.textContent));
    await reloadWithSession(letters, { names: [], state: 3 });
    await setCount(letters, 200);
    await letters.click('#many');
    await letters.waitForFunction(() => document.querySelectorAll('#list li').length === 200);
    assert.deepEqual(await listed(letters), cliLines(['--letters', 'any', '-s', '3', '-n', '200', scripts]));
    await letters.close();
  });

  await step('a bad address says what it ignored', async () => {
    const bad = await openPage(browser, pageUrl(buildWeb, '?set=nonesuch&max=11&seed=x&surnames=nobody&surname-max=1&letters=some'));
    const message = await text(bad, '#message');
    assert.match(message, /There is no name set "nobody" for the family names/);
    assert.match(message, /surname-max=1 in the address is not a whole number from 2 to 10/);
    assert.match(message, /letters=some in the address is neither any nor ascii/);
    assert.match(message, /There is no name set "nonesuch"/);
    assert.match(message, /max=11 in the address is not a whole number from 2 to 10/);
    assert.match(message, /seed=x in the address is not a whole number from 0 to 4294967295/);
    await bad.close();
  });
} finally {
  await browser.close();
  fs.rmSync(fixtures, { recursive: true, force: true });
}

let failed = 0;
for (const [name, error] of results) {
  if (error) {
    ++failed;
    console.error(`FAIL ${name}\n${error.stack ?? error}`);
  }
}
if (failed > 0) process.exit(1);
console.log('page: every step passed');
