// The JavaScript module in node: what it promises beyond the names
// themselves (compare.mjs checks those), and that `npm pack` packs it.
// Usage: node module.test.mjs BUILD_WEB THARVEL_CLI DATA_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const [buildWeb, cli, dataDir] = process.argv.slice(2);
const npm = path.resolve(buildWeb, 'npm');
const { load, TharvelError } = await import(path.join(npm, 'tharvel.js'));
const elvesFile = path.join(dataDir, 'elves.gen');
const run = (args) => {
  try {
    return execFileSync(cli, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (error) {
    return error.stdout;
  }
};
const lines = (args) => run(args).split('\n').filter(Boolean);

const tharvel = await load();
const elves = tharvel.namesFromText(fs.readFileSync(elvesFile));
const failures = [];
async function test(name, body) {
  try {
    await body();
  } catch (error) {
    failures.push(`FAIL ${name}\n${error.stack}`);
  }
}

await test('the version is the engine\'s', () => {
  const header = fs.readFileSync(path.join(dataDir, '..', 'engine', 'include', 'tharvel', 'tharvel.h'), 'utf8');
  const version = header.match(/#define THARVEL_VERSION_STRING "([0-9.]+)"/)[1];
  assert.equal(tharvel.version, version);
  const [major, minor, patch] = version.split('.').map(Number);
  assert.equal(tharvel.versionNumber, major * 10000 + minor * 100 + patch);
});

await test('counts and the exact number of names match --stats', () => {
  for (const max of [2, 4, 10]) {
    const stats = JSON.parse(run(['--stats', '--json', '-m', String(max), elvesFile]));
    assert.equal(elves.distinct(2, max), BigInt(stats.distinctNames), `-m ${max}`);
    for (const table of stats.tables) assert.equal(elves.count(table.syllables), table.names);
  }
});

await test('a batch goes on where the one before stopped, as one longer run', () => {
  const stream = elves.stream({ maxSyllables: 5, seed: 11 });
  const parts = [...stream.read(3), stream.next(), ...stream.readText(6).split('\n').filter(Boolean)];
  assert.deepEqual(parts, lines(['-s', '11', '-n', '10', '-m', '5', elvesFile]));
  stream.free();
});

await test('a stream made from another\'s state goes on with its names', () => {
  const first = elves.stream({ maxSyllables: 3, seed: 5 });
  first.read(4);
  const second = elves.stream({ maxSyllables: 3, seed: first.state });
  assert.deepEqual(second.read(4), lines(['-s', '5', '-n', '8', '-m', '3', elvesFile]).slice(4));
  first.free();
  second.free();
});

await test('the filters: exclude words and names seen before, as tharvel-cli', () => {
  const excludeFile = path.join(path.dirname(npm), 'exclude-test.txt');
  fs.writeFileSync(excludeFile, 'ael\nwen\n');
  try {
    for (const exclude of ['ael\nwen\n', ['ael', 'wen']]) {
      const stream = elves.stream({ maxSyllables: 3, seed: 3, exclude });
      assert.deepEqual(stream.read(20), lines(['-s', '3', '-n', '20', '-m', '3', '--exclude', excludeFile, elvesFile]));
      stream.free();
    }
  } finally {
    fs.rmSync(excludeFile);
  }
  const all = lines(['--unique', '-s', '9', '-n', '364', '-m', '2', elvesFile]);
  const stream = elves.stream({ maxSyllables: 2, seed: 9, unique: true, seen: all.slice(0, 360) });
  assert.equal(stream.left(), 4n);
  assert.deepEqual(new Set(stream.read(10)), new Set(all.slice(360)));
  assert.equal(stream.end, 'ran-dry');
  assert.equal(stream.next(), null);
  stream.free();
});

await test('bad arguments throw TharvelError with the engine\'s status', () => {
  const cases = [
    [{ maxSyllables: 11 }, 'out-of-range'],
    [{ minSyllables: 4, maxSyllables: 3 }, 'out-of-range'],
    [{ seed: -1 }, 'out-of-range'],
    [{ seed: 2 ** 32 }, 'out-of-range'],
    [{ seed: 1.5 }, 'out-of-range'],
  ];
  for (const [options, status] of cases) {
    assert.throws(() => elves.stream(options), (e) => e instanceof TharvelError && e.status === status,
      JSON.stringify(options));
  }
});

await test('a set that can make nothing ends its stream at once', () => {
  const few = tharvel.namesFromText('Kala Kilo Mira');
  assert.equal(few.canMakeNames(2, 10), false);
  const stream = few.stream({ seed: 1 });
  assert.deepEqual(stream.read(5), []);
  assert.equal(stream.end, 'nothing-passes');
  stream.free();
  few.free();
});

await test('free() is final and safe twice; a freed handle throws', () => {
  const names = tharvel.namesFromText('Kala Kilo Kema Kuro Kasi');
  const stream = names.stream({ maxSyllables: 2, seed: 1 });
  names.free();
  // A stream keeps its own hold on the names.
  assert.equal(stream.read(3).length, 3);
  stream.free();
  stream.free();
  assert.equal(stream.freed, true);
  assert.throws(() => stream.next(), (error) => error instanceof TharvelError && /^this NameStream was freed$/.test(error.message));
  assert.throws(() => names.distinct(2, 3), (error) => error instanceof TharvelError && /^this NameSet was freed$/.test(error.message));
  if (typeof Symbol.dispose === 'symbol') {
    const other = tharvel.namesFromText('Kala Kilo Kema Kuro Kasi');
    other[Symbol.dispose]();
    assert.equal(other.freed, true);
  }
});

await test('many handles left to the collector do not fill the module\'s memory', async () => {
  // Without free(), only the collector's safety net releases them.
  const text = fs.readFileSync(elvesFile);
  const memory = () => tharvel.engine.x.memory.buffer.byteLength;
  const drop = async () => {
    for (let i = 0; i < 100; ++i) tharvel.namesFromText(text).stream({ seed: i, unique: true }).read(50);
    globalThis.gc?.();
    await new Promise((r) => setTimeout(r, 20));
  };
  await drop();
  const before = memory();
  // Far more than fit in the memory the first rounds needed.
  for (let round = 0; round < 40; ++round) await drop();
  assert.ok(memory() <= before * 2, `memory grew from ${before} to ${memory()}`);
});

await test('the declarations declare what the module exports, and its classes\' methods', async () => {
  const declarations = fs.readFileSync(path.join(npm, 'tharvel.d.ts'), 'utf8');
  const declared = [...declarations.matchAll(/^export (?:class|function) (\w+)/gm)].map((m) => m[1]).sort();
  const module = await import(path.join(npm, 'tharvel.js'));
  assert.deepEqual(declared, Object.keys(module).sort());
  for (const name of declared.filter((n) => /^[A-Z]/.test(n) && n !== 'TharvelError')) {
    const body = declarations.slice(declarations.search(new RegExp(`^export class ${name}\\b`, 'm'))).split('\n}\n')[0];
    const methods = [...body.matchAll(/^ {2}(\w+)\(/gm)].map((m) => m[1]);
    for (const method of methods) {
      assert.ok(method in module[name].prototype, `${name}.${method} is declared but missing`);
    }
  }
});

await test('npm pack packs the module, its declarations and the wasm', () => {
  const packed = JSON.parse(execFileSync('npm', ['pack', '--dry-run', '--json'], { cwd: npm, encoding: 'utf8' }));
  const files = packed[0].files.map((f) => f.path).sort();
  assert.deepEqual(files, ['LICENSE', 'README.md', 'package.json', 'tharvel.d.ts', 'tharvel.js',
    'unicode-tables.js', 'wasm.js']);
  const pkg = JSON.parse(fs.readFileSync(path.join(npm, 'package.json'), 'utf8'));
  assert.equal(pkg.version, tharvel.version);
  assert.equal(pkg.type, 'module');
});

await test('a titles list is refused with the line tharvel-cli names, and nothing else is', () => {
  const file = path.join(path.dirname(npm), 'titles-test.txt');
  const cases = [
    ['a line without {name}', '{name} the Bold\nthe Bold\n', 2],
    ['{name} twice', '\n{name} son of {name}\n', 2],
    ['a NUL byte', 'Lady {name}\n{name}\0\n', 2],
    ['a line over 200 bytes', `{name} ${'x'.repeat(200)}\n`, 1],
    ['more than 1000 titles', Array.from({ length: 1001 }, (_, i) => `{name} ${i}`).join('\n'), 1001],
    ['no titles at all', '\n  \n', 0],
  ];
  try {
    for (const [what, text, line] of cases) {
      fs.writeFileSync(file, text);
      let stderr = '';
      try {
        execFileSync(cli, ['--titles', file, elvesFile], { stdio: ['ignore', 'ignore', 'pipe'] });
      } catch (error) {
        stderr = error.stderr.toString();
      }
      const cliMessage = stderr.trim().replace(/^tharvel-cli: [^:]*: /, '');
      assert.ok(cliMessage !== '', `${what}: tharvel-cli took it`);
      for (const titles of [text, Buffer.from(text)]) {
        assert.throws(() => elves.stream({ seed: 1, titles }), (e) => {
          assert.ok(e instanceof TharvelError, what);
          assert.equal(e.status, 'out-of-range', what);
          assert.equal(e.line, line, what);
          assert.equal(e.message, cliMessage, what);
          return true;
        });
      }
    }
  } finally {
    fs.rmSync(file, { force: true });
  }
  // A byte-order mark, carriage returns, blanks and a title twice are fine.
  const stream = elves.stream({ seed: 1, titles: '\ufeff {name} the Bold\r\n\r\n{name} the Bold\n' });
  assert.ok(stream.read(5).every((name) => name.endsWith(' the Bold')));
  stream.free();
});

await test('International letters need the engine loaded with their tables; its A to Z names are the same', async () => {
  assert.equal(tharvel.anyLetters, false);
  assert.throws(() => tharvel.namesFromText('Zoë', { letters: 'any' }),
    (e) => e instanceof TharvelError && e.status === 'out-of-range' && /load\(\{ letters: 'any' \}\)/.test(e.message));
  await assert.rejects(load({ letters: 'latin' }), TharvelError);
  const any = await load({ letters: 'any' });
  assert.equal(any.anyLetters, true);
  const text = fs.readFileSync(elvesFile);
  for (const letters of ['ascii', 'any']) {
    const names = any.namesFromText(text, { letters });
    assert.equal(names.letters.any, letters === 'any');
    assert.deepEqual(names.stream({ seed: 3, maxSyllables: 4 }).read(30),
      lines(['-s', '3', '-n', '30', '-m', '4', elvesFile]));
    names.free();
  }
  // Without them, the load tells which words were cut, for the page's message.
  const zoe = tharvel.namesFromText('Zoë Chloé Kala\n');
  assert.deepEqual(zoe.letters, { any: false, invalid: 0, beyondAscii: 2, firstBeyondAscii: 'Zoë' });
  // Family names come from a set of the same engine.
  const family = any.namesFromText(text);
  assert.throws(() => elves.stream({ surnames: family }), TharvelError);
  assert.throws(() => elves.stream({ surnames: 'elves' }), TharvelError);
  family.free();
});

await test('the block list ignores accents with ignoreMarks, as --ignore-marks', async () => {
  const any = await load({ letters: 'any' });
  const file = path.join(path.dirname(npm), 'marks-test.gen');
  const excludeFile = path.join(path.dirname(npm), 'marks-exclude.txt');
  fs.writeFileSync(file, 'Zoë Zoélla Éowyn Fëanor Noémie Raphaël Hélène Inès Léa Maëlys Chloé Désirée\n');
  fs.writeFileSync(excludeFile, 'zoe\nlea\n');
  try {
    const names = any.namesFromText(fs.readFileSync(file), { letters: 'any' });
    for (const ignoreMarks of [false, true]) {
      const stream = names.stream({ seed: 5, exclude: 'zoe\nlea\n', ignoreMarks });
      const args = ['--letters', 'any', '-s', '5', '-n', '40', '--exclude', excludeFile,
        ...(ignoreMarks ? ['--ignore-marks'] : []), file];
      assert.deepEqual(stream.read(40), lines(args), `ignoreMarks ${ignoreMarks}`);
      stream.free();
    }
    names.free();
  } finally {
    fs.rmSync(file, { force: true });
    fs.rmSync(excludeFile, { force: true });
  }
});

await test('International letters over many scripts give tharvel-cli\'s names, block list and all', async () => {
  // Words of letters from many blocks (decompositions, composition
  // exclusions, case foldings that change length, marks given apart, Hangul,
  // letters with compatibility forms only), so that the page's trimmed
  // Unicode tables meet what the other programs' full ones give.
  const vowels = [...'aeiouyáéíóúýàèìòùâêîôûäëïöüÿãõåæøœαεηιουωάέήίόύώаеиоуыэюяёіїєәөү'];
  const ranges = [[0xC0, 0x24F], [0x1E00, 0x1EFF], [0x370, 0x3FF], [0x1F00, 0x1FFF], [0x400, 0x52F],
    [0x531, 0x587], [0x10A0, 0x10FF], [0xAC00, 0xAC60], [0x4E00, 0x4E40], [0xFF21, 0xFF5A],
    [0xFB00, 0xFB06], [0x2126, 0x212B]];
  const consonants = ranges.flatMap(([low, high]) => Array.from({ length: high - low + 1 },
    (_, i) => String.fromCodePoint(low + i)));
  const extra = ['Straße', 'STRASSE', 'ẞolt', 'ſaro', 'Σίσυφος', 'ΣΊΣΥΦΟΣ', 'İstanbul', 'ﬁora',
    'Ångström', 'Kelvin', 'Åsa', 'e\u0301lodie', 'Zoe\u0308', 'a\u0300\u0301\u0302ra',
    'Mara-Lin', "D'arveth", 'O\u2019Neil', '한국어이름', 'Ǆemal', 'ǅemal', 'ǆemal', 'ΐακος', 'ﬀolk'];
  const words = [...extra];
  for (let i = 0; words.length < 400; ++i) {
    const c = (n) => consonants[(i * 7 + n * 13) % consonants.length];
    const v = (n) => vowels[(i * 5 + n * 3) % vowels.length];
    words.push(c(0) + v(0) + c(1) + v(1) + (i % 3 === 0 ? c(2) + v(2) : '') + (i % 2 ? c(3) : ''));
  }
  const work = fs.mkdtempSync(path.join(path.dirname(npm), 'scripts-'));
  const file = path.join(work, 'scripts.gen');
  const excludeFile = path.join(work, 'exclude.txt');
  fs.writeFileSync(file, words.join(' ') + '\n');
  fs.writeFileSync(excludeFile, ['ss', 'SS', 'σισ', 'istan', 'ORA', 'angst', 'e', 'zoe', 'ΑΚΟΣ',
    words[40].slice(0, 2), words[41].slice(0, 3).toUpperCase()].join('\n') + '\n');
  try {
    const any = await load({ letters: 'any' });
    const names = any.namesFromText(fs.readFileSync(file), { letters: 'any' });
    assert.ok(names.canMakeNames(2, 10));
    for (const [max, seed] of [[2, 1], [3, 2], [6, 3], [10, 4]]) {
      const args = ['--letters', 'any', '-s', String(seed), '-n', '60', '-m', String(max), file];
      assert.deepEqual(names.stream({ seed, maxSyllables: max }).read(60), lines(args), `-m ${max}`);
    }
    for (const ignoreMarks of [false, true]) {
      const args = ['--letters', 'any', '-s', '9', '-n', '60', '-m', '4', '--exclude', excludeFile,
        ...(ignoreMarks ? ['--ignore-marks'] : []), file];
      const stream = names.stream({ seed: 9, maxSyllables: 4, exclude: fs.readFileSync(excludeFile, 'utf8'),
        ignoreMarks });
      assert.deepEqual(stream.read(60), lines(args), `--exclude, ignoreMarks ${ignoreMarks}`);
    }
    const stats = JSON.parse(run(['--letters', 'any', '--stats', '--json', '-m', '10', file]));
    assert.equal(names.distinct(2, 10), BigInt(stats.distinctNames));
    names.free();
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});

elves.free();
if (failures.length > 0) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('module: every case passed');
