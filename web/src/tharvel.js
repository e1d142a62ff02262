// Tharvel's name engine in JavaScript: the engine's C interface compiled
// to WebAssembly, wrapped in three classes. The same file, seed and options
// give the same names as tharvel-cli.
//
//   const tharvel = await load();
//   using names = tharvel.namesFromText(text);
//   using stream = names.stream({ maxSyllables: 4, seed: 7 });
//   stream.read(3);   // what `tharvel-cli -s 7 -n 3 -m 4 FILE` prints
//
// International letters (`tharvel-cli --letters any`) need utf8proc's
// Unicode tables, far larger than the engine, loaded only when asked for:
//   const any = await load({ letters: 'any' });
//   any.namesFromText(text, { letters: 'any' });
//
// Handles hold memory inside the module: free() (or a `using` block)
// releases it at once; a handle that is only dropped is released when the
// garbage collector collects it.
import { engineBytes, unicodeTables } from './wasm.js';

// A whole name (a family name, a title) of International letters and its
// terminator: THARVEL_ANY_WHOLE_NAME_ROOM, which holds every other name.
const NAME_ROOM = 1796;
const COUNT_TEXT_ROOM = 40;
const MAX_SYLLABLES = 10;
// One batch call writes at most this many bytes; longer batches loop.
const BATCH_BYTES = 1 << 20;

// tharvel_status, by number.
const STATUS_NAMES = ['ok', 'gave-up', 'null-argument', 'out-of-range',
  'buffer-too-small', 'open-failed', 'out-of-memory', 'ran-dry',
  'nothing-passes', 'hopeless'];
const OK = 0;
const GAVE_UP = 1;
const OUT_OF_RANGE = 3;
const BUFFER_TOO_SMALL = 4;
const OUT_OF_MEMORY = 6;

// A call of the engine that failed: `status` is the engine's status by
// name ('out-of-range', ...), `message` its English text.
export class TharvelError extends Error {
  constructor(status, message) {
    super(message);
    this.name = 'TharvelError';
    this.status = status;
  }
}

const handles = typeof FinalizationRegistry === 'function'
  ? new FinalizationRegistry((release) => release())
  : { register() {}, unregister() {} };

// The engine, compiled once, when first loaded.
let compiled = null;

// engineBytes gives the wasm's bytes, or (on the page) the module it
// started to compile early. Compiled at once where the host allows it
// (node, and browsers for modules this small), which is quicker than
// waiting for a background compile; else in the background.
function compile() {
  return engineBytes().then((source) => {
    if (source instanceof WebAssembly.Module) return source;
    try {
      return new WebAssembly.Module(source);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      return WebAssembly.compile(source);
    }
  });
}

// The engine, ready to use. Compiled once; each call gives a fresh
// instance with memory of its own. `letters: 'any'` also puts utf8proc's
// tables into it, for sets read with letters beyond A to Z (its names of
// A to Z files are the same).
export async function load({ letters = 'ascii' } = {}) {
  if (letters !== 'ascii' && letters !== 'any') {
    throw new TharvelError('out-of-range', `letters must be 'ascii' or 'any', not ${letters}`);
  }
  if (!compiled) {
    compiled = compile();
    compiled.catch(() => { compiled = null; });
  }
  const tables = letters === 'any' ? unicodeTables() : null;
  const module = await compiled;
  let engine = null;
  const stop = () => {
    throw new TharvelError('out-of-memory', 'the name engine ran out of memory');
  };
  const unsupported = () => 52; // ENOSYS: there is no file system here
  const imports = {
    env: {
      emscripten_notify_memory_growth: () => engine && engine.refreshViews(),
      __syscall_fstat64: () => -52, __syscall_stat64: () => -52,
      __syscall_fstatat64: () => -52, __syscall_poll: () => -52,
      __syscall_openat: () => -52, __syscall_fcntl64: () => -52,
      __syscall_ioctl: () => -52,
    },
    wasi_snapshot_preview1: {
      proc_exit: stop, fd_close: unsupported, fd_read: unsupported,
      fd_write: unsupported, fd_seek: unsupported,
    },
  };
  // Whatever else the module asks for fails the same way, so that a build
  // with one more import still loads.
  for (const { module: space, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind === 'function' && !(imports[space] && name in imports[space])) {
      (imports[space] ??= {})[name] = unsupported;
    }
  }
  const instance = await WebAssembly.instantiate(module, imports);
  engine = new Engine(instance.exports);
  if (tables) engine.setUnicodeTables(await tables);
  return new Tharvel(engine);
}

// The module's exports with views of its memory and scratch buffers.
class Engine {
  constructor(exports) {
    this.x = exports;
    if (exports._initialize) exports._initialize();
    this.refreshViews();
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
    // Room for one name, a count's digits and four words of output.
    this.scratch = this.malloc(NAME_ROOM + COUNT_TEXT_ROOM + 16);
    this.batch = 0;
    this.batchSize = 0;
    this.unicode = false;
  }

  // utf8proc's tables, copied into the module's memory for good.
  setUnicodeTables({ bytes, offsets }) {
    const base = this.malloc(bytes.length);
    this.bytes.set(bytes, base);
    const list = this.malloc(4 * offsets.length);
    offsets.forEach((offset, i) => this.view.setUint32(list + 4 * i, base + offset, true));
    this.x.tharvel_web_set_unicode_tables(list);
    this.x.free(list);
    this.unicode = true;
  }

  refreshViews() {
    this.bytes = new Uint8Array(this.x.memory.buffer);
    this.view = new DataView(this.x.memory.buffer);
  }

  malloc(size) {
    const pointer = this.x.malloc(Math.max(size, 1));
    if (pointer === 0) {
      throw new TharvelError('out-of-memory', 'the name engine ran out of memory');
    }
    this.refreshViews();
    return pointer;
  }

  statusText(status) {
    return this.cString(this.x.tharvel_status_text(status));
  }

  check(status) {
    if (status !== OK) {
      throw new TharvelError(STATUS_NAMES[status] ?? 'unknown', this.statusText(status));
    }
  }

  cString(pointer, end = this.bytes.indexOf(0, pointer)) {
    return this.decoder.decode(this.bytes.subarray(pointer, end));
  }

  // `data` (text or bytes) copied into the module's memory; the caller
  // frees the pointer.
  copyIn(data) {
    const bytes = typeof data === 'string' ? this.encoder.encode(data) : data;
    const pointer = this.malloc(bytes.length);
    this.bytes.set(bytes, pointer);
    return [pointer, bytes.length];
  }

  // The words at scratch + 4 * index, as unsigned 32-bit numbers.
  word(index) {
    return this.view.getUint32(this.scratch + NAME_ROOM + COUNT_TEXT_ROOM + 4 * index, true);
  }

  wordPointer(index) {
    return this.scratch + NAME_ROOM + COUNT_TEXT_ROOM + 4 * index;
  }

  countPointer() {
    return this.scratch + NAME_ROOM;
  }

  batchBuffer() {
    if (this.batchSize === 0) {
      this.batch = this.malloc(BATCH_BYTES);
      this.batchSize = BATCH_BYTES;
    }
    return this.batch;
  }
}

// A handle of the module: freed once, by free() or by the collector.
class Handle {
  #kind;

  // `kind` names the class in messages, as a minified page renames classes.
  constructor(engine, pointer, release, kind) {
    this.engine = engine;
    this.#kind = kind;
    this.pointer = pointer;
    const token = {};
    this.token = token;
    handles.register(this, () => release(pointer), token);
    this.release = release;
  }

  get freed() {
    return this.pointer === 0;
  }

  live() {
    if (this.pointer === 0) {
      throw new TharvelError('null-argument', `this ${this.#kind} was freed`);
    }
    return this.pointer;
  }

  // Releases the handle's memory now; later calls on it throw. Freeing
  // twice is no error.
  free() {
    if (this.pointer === 0) return;
    handles.unregister(this.token);
    this.release(this.pointer);
    this.pointer = 0;
  }
}
if (typeof Symbol.dispose === 'symbol') {
  Handle.prototype[Symbol.dispose] = function dispose() { this.free(); };
}

// The engine as its user sees it.
export class Tharvel {
  constructor(engine) {
    this.engine = engine;
    // The engine's version, "2.0.0", and as a number, 20000.
    this.version = engine.cString(engine.x.tharvel_version());
    this.versionNumber = engine.x.tharvel_version_number();
    this.maxSyllables = MAX_SYLLABLES;
    // Whether this engine reads letters beyond A to Z (load({ letters: 'any' })).
    this.anyLetters = engine.unicode === true;
  }

  // The example names of a name file's text (a string, read as UTF-8, or
  // its bytes), read by the rules of every Tharvel program; with
  // `letters: 'any'`, as tharvel-cli --letters any reads them.
  namesFromText(data, { letters = 'ascii' } = {}) {
    const e = this.engine;
    if (letters !== 'ascii' && letters !== 'any') {
      throw new TharvelError('out-of-range', `letters must be 'ascii' or 'any', not ${letters}`);
    }
    if (letters === 'any' && !this.anyLetters) {
      throw new TharvelError('out-of-range',
        "letters beyond A to Z need the engine of load({ letters: 'any' })");
    }
    const [pointer, size] = e.copyIn(data);
    try {
      const out = e.wordPointer(0);
      const end = e.wordPointer(1);
      const status = e.x.tharvel_names_from_bytes_with(pointer, size, letters === 'any' ? 2 : 0,
        out, end);
      e.check(status);
      return new NameSet(e, e.word(0), e.word(1));
    } finally {
      e.x.free(pointer);
    }
  }
}

// The example names of one file. Never changed once read.
export class NameSet extends Handle {
  constructor(engine, pointer, loadEnd) {
    super(engine, pointer, (p) => engine.x.tharvel_names_free(p), 'NameSet');
    // 'whole-file', or 'byte-budget' when only the first 16 MiB were read.
    this.loadEnd = loadEnd === 1 ? 'byte-budget' : 'whole-file';
  }

  // { kept, cut, dropped, more }: words filed, words cut to 20
  // characters, words filed nowhere, and whether words after the 400th
  // were ignored.
  get words() {
    const e = this.engine;
    e.check(e.x.tharvel_names_words(this.live(), e.wordPointer(0), e.wordPointer(1),
      e.wordPointer(2), e.wordPointer(3)));
    return { kept: e.word(0), cut: e.word(1), dropped: e.word(2), more: e.word(3) === 1 };
  }

  // { any, invalid, beyondAscii, firstBeyondAscii }: whether the set was
  // read with letters beyond A to Z; if so, how many words were cut at
  // bytes that are not UTF-8; if not, how many words held a byte beyond
  // ASCII, which ended the name there, and the first of them.
  get letters() {
    const e = this.engine;
    e.check(e.x.tharvel_names_letters(this.live(), e.wordPointer(0), e.wordPointer(1),
      e.wordPointer(2)));
    const result = { any: e.word(0) === 1, invalid: e.word(1), beyondAscii: e.word(2) };
    e.check(e.x.tharvel_names_first_beyond_ascii(this.live(), e.scratch, NAME_ROOM));
    result.firstBeyondAscii = e.cString(e.scratch);
    return result;
  }

  // The number of example names of exactly `syllables` syllables.
  count(syllables) {
    const e = this.engine;
    e.check(e.x.tharvel_names_count(this.live(), syllables, e.wordPointer(0)));
    return e.word(0);
  }

  // The exact number of distinct names of min to max syllables that the
  // set can make, as a BigInt.
  distinct(minSyllables, maxSyllables) {
    const e = this.engine;
    e.check(e.x.tharvel_names_distinct_text(this.live(), minSyllables, maxSyllables,
      e.countPointer(), COUNT_TEXT_ROOM));
    return BigInt(e.cString(e.countPointer()));
  }

  // Whether names of min to max syllables can be made at all: some length
  // within them has at least five example names.
  canMakeNames(minSyllables, maxSyllables) {
    const e = this.engine;
    e.check(e.x.tharvel_generator_new(this.live(), minSyllables, maxSyllables, 1,
      e.wordPointer(0)));
    const generator = e.word(0);
    try {
      e.check(e.x.tharvel_generator_can_make_names(generator, e.wordPointer(0)));
      return e.word(0) === 1;
    } finally {
      e.x.tharvel_generator_free(generator);
    }
  }

  // A stream of names under `options`:
  //   minSyllables (2), maxSyllables (3), seed (a 32-bit number; random
  //   when not given), unique (no name twice), newOnly (never one of the
  //   file's own names), exclude (text of one word a line, or an array of
  //   words: no name containing one), ignoreMarks (the block list ignores
  //   accents too, for sets of International letters), seen (names given
  //   before, never given again), keep ({ part: 'start' | 'end', name }),
  //   surnames (a NameSet of this engine: a family name after each name),
  //   surnameMaxSyllables (its longest; maxSyllables when not given),
  //   titles (text of one title a line, each holding {name}).
  stream(options = {}) {
    return new NameStream(this, options);
  }
}

// Why a titles list was refused, in tharvel-cli's words: "line 3 holds no
// {name}".
const MAX_TITLE_LENGTH = 200;
const MAX_TITLES = 1000;
function titleProblem(bytes, line) {
  if (line === 0) return 'no titles: each line holds one, with {name} where the name goes';
  let text = new TextDecoder().decode(bytes).split('\n')[line - 1] ?? '';
  if (line === 1 && text.startsWith('\uFEFF')) text = text.slice(1);
  text = text.replace(/\r$/, '').replace(/^[ \t]+|[ \t]+$/g, '');
  const at = `line ${line}`;
  if (text.includes('\0')) return `${at} holds a NUL byte`;
  const holds = text.split('{name}').length - 1;
  if (holds === 0) return `${at} holds no {name}`;
  if (holds > 1) return `${at} holds {name} more than once`;
  if (new TextEncoder().encode(text).length > MAX_TITLE_LENGTH) {
    return `${at} is longer than ${MAX_TITLE_LENGTH} bytes`;
  }
  return `${at} is title ${MAX_TITLES + 1}, beyond the most a list may hold`;
}

// A titles list that is refused throws a TharvelError with `line`, the
// number of the line at fault (0 for a list without titles).
function setTitles(e, settings, titles) {
  const [pointer, size] = e.copyIn(titles);
  try {
    const status = e.x.tharvel_options_set_titles(settings, pointer, size, e.wordPointer(0));
    if (status === OUT_OF_RANGE) {
      const line = e.word(0);
      const error = new TharvelError('out-of-range',
        titleProblem(e.bytes.slice(pointer, pointer + size), line));
      error.line = line;
      throw error;
    }
    e.check(status);
  } finally {
    e.x.free(pointer);
  }
}

function randomSeed() {
  // Node 18 has no global crypto unless asked for.
  if (!globalThis.crypto?.getRandomValues) return Math.floor(Math.random() * 2 ** 32);
  const word = new Uint32Array(1);
  globalThis.crypto.getRandomValues(word);
  return word[0];
}

// Names drawn one by one or in batches, as tharvel-cli prints them.
export class NameStream extends Handle {
  constructor(names, options) {
    const e = names.engine;
    const {
      minSyllables = 2, maxSyllables = 3, seed = randomSeed(), unique = false,
      newOnly = false, exclude = null, seen = null, keep = null, ignoreMarks = false,
      surnames = null, surnameMaxSyllables = maxSyllables, titles = null,
    } = options;
    if (surnames !== null && (!(surnames instanceof NameSet) || surnames.engine !== e)) {
      throw new TharvelError('null-argument', 'surnames must be a NameSet of the same engine');
    }
    if (!Number.isInteger(seed) || seed < 0 || seed > 0xFFFFFFFF) {
      throw new TharvelError('out-of-range', 'the seed must be a whole number from 0 to 4294967295');
    }
    e.check(e.x.tharvel_options_new(e.wordPointer(0)));
    const settings = e.word(0);
    let pointer = 0;
    try {
      e.check(e.x.tharvel_options_set_limits(settings, minSyllables, maxSyllables));
      e.check(e.x.tharvel_options_set_unique(settings, unique ? 1 : 0));
      e.check(e.x.tharvel_options_set_new_only(settings, newOnly ? 1 : 0));
      e.check(e.x.tharvel_options_set_ignore_marks(settings, ignoreMarks ? 1 : 0));
      if (exclude !== null) {
        const [words, size] = e.copyIn(Array.isArray(exclude) ? exclude.join('\n') : exclude);
        try {
          e.check(e.x.tharvel_options_add_exclude(settings, words, size));
        } finally {
          e.x.free(words);
        }
      }
      for (const name of seen ?? []) {
        const [text, size] = e.copyIn(name);
        try {
          e.check(e.x.tharvel_options_add_seen(settings, text, size));
        } finally {
          e.x.free(text);
        }
      }
      if (keep) {
        const part = keep.part === 'start' ? 1 : keep.part === 'end' ? 2 : 0;
        const [text] = e.copyIn(`${keep.name}\0`);
        try {
          e.check(e.x.tharvel_options_set_keep(settings, part, text));
        } finally {
          e.x.free(text);
        }
      }
      if (surnames !== null) {
        e.check(e.x.tharvel_options_set_surnames(settings, surnames.live(), surnameMaxSyllables));
      }
      if (titles !== null) setTitles(e, settings, titles);
      e.check(e.x.tharvel_stream_new(names.live(), settings, seed >>> 0, e.wordPointer(0)));
      pointer = e.word(0);
    } finally {
      e.x.tharvel_options_free(settings);
    }
    super(e, pointer, (p) => e.x.tharvel_stream_free(p), 'NameStream');
    // Why the stream ended ('ran-dry', 'nothing-passes', 'hopeless',
    // 'gave-up' when the set can make no name, 'out-of-memory'), or null.
    this.end = null;
  }

  // The next name, or null once the stream has ended (see `end`).
  next() {
    const e = this.engine;
    const status = e.x.tharvel_stream_next(this.live(), e.scratch, NAME_ROOM);
    return this.nameOr(status);
  }

  // One press of Generate: as next(), but a press that finds no name in its
  // passes gives '' and the stream goes on.
  press() {
    const e = this.engine;
    const status = e.x.tharvel_stream_press(this.live(), e.scratch, NAME_ROOM);
    if (status === GAVE_UP && this.end === null) return '';
    return this.nameOr(status);
  }

  nameOr(status) {
    const e = this.engine;
    if (status === OK) return e.cString(e.scratch);
    if (status === BUFFER_TOO_SMALL) e.check(status);
    this.end = STATUS_NAMES[status] ?? 'unknown';
    return null;
  }

  // Up to `count` names, as one text with a line feed after each: fewer
  // only when the stream ended (see `end`).
  readText(count) {
    const e = this.engine;
    const pointer = this.live();
    const buffer = e.batchBuffer();
    let text = '';
    let left = count;
    while (left > 0 && this.end === null) {
      const status = e.x.tharvel_stream_read(pointer, left, buffer, e.batchSize,
        e.wordPointer(0), e.wordPointer(1));
      const written = e.word(0);
      text += e.decoder.decode(e.bytes.subarray(buffer, buffer + e.word(1)));
      left -= written;
      if (status !== OK) {
        if (status === OUT_OF_MEMORY || STATUS_NAMES[status] === undefined ||
            status === GAVE_UP || status >= 7) {
          this.end = STATUS_NAMES[status] ?? 'unknown';
        } else {
          e.check(status);
        }
      }
    }
    return text;
  }

  // Up to `count` names as an array: fewer only when the stream ended.
  read(count) {
    const text = this.readText(count);
    if (text === '') return [];
    const names = text.split('\n');
    names.pop();
    return names;
  }

  // The number of names the stream can still give, as a BigInt (with no
  // repeats: those that pass and were not given yet), or null where it
  // cannot be counted.
  left() {
    const e = this.engine;
    e.check(e.x.tharvel_stream_left(this.live(), e.countPointer(), COUNT_TEXT_ROOM,
      e.wordPointer(0)));
    return e.word(0) === 1 ? BigInt(e.cString(e.countPointer())) : null;
  }

  // The random source's state after the names given so far: a stream with
  // it as its seed (and those names as `seen`) goes on where this one is.
  get state() {
    const e = this.engine;
    e.check(e.x.tharvel_stream_state(this.live(), e.wordPointer(0)));
    return e.word(0);
  }
}
