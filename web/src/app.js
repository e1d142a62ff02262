// The page: Tharvel's main window and name list in a browser. Everything
// the user keeps (names, favourites, settings, own files) is saved in the
// browser's storage after every change.
import { load } from './tharvel.js';
import { SETS, unpackSets, shippedFile } from './sets.js';

const STORE_KEY = 'tharvel.session';
const DAMAGED_KEY = 'tharvel.session.damaged';
// The list keeps the newest names and every favourite.
const MAX_KEPT = 10000;
const MAX_COUNT = 10000;
// Names put on the page per slice of a long batch, so the page answers.
const SLICE = 2000;
// Items put into a long list per slice when it is first shown.
const LIST_SLICE = 500;
const MIN_NAMES_PER_TABLE = 5;
const BYTE_BUDGET = 16 * 1024 * 1024;
// Own files up to this size are kept whole; larger ones as the words the
// engine reads from them.
const KEEP_WHOLE = 256 * 1024;
const MAX_WORDS = 400;
// A word's first 20 letters, of up to 4 bytes each with International
// letters: the engine cuts what is kept as it cuts the file.
const MAX_WORD_BYTES = 80;

const $ = (id) => document.getElementById(id);
const ui = {
  set: $('set'), open: $('open'), file: $('file'), max: $('max'), maxValue: $('max-value'),
  generate: $('generate'), name: $('name'), count: $('count'), many: $('many'),
  unique: $('unique'), newOnly: $('new-only'), favouritesOnly: $('favourites-only'),
  list: $('list'), undo: $('undo'), copyAll: $('copy-all'), save: $('save'),
  clear: $('clear'), message: $('message'), status: $('status'), drop: $('drop'),
  whole: $('whole'), surnames: $('surnames'), openSurnames: $('open-surnames'),
  surnameFile: $('surname-file'), surnameMax: $('surname-max'), titles: $('titles'),
  openTitles: $('open-titles'), titlesFile: $('titles-file'),
  letters: $('letters'),
};

const session = {
  setId: SETS.some((s) => s.id === 'elves') ? 'elves' : SETS[0]?.id,
  max: 3, unique: false, newOnly: false, count: 10,
  names: [],        // { text, fav, set }, oldest first
  files: {},        // id -> { title, data (base64 of the bytes) }
  state: null,      // the random source's state, carried on between batches
  surnameId: null,  // the family names' set, or null for none
  surnameMax: 0,    // their longest, or 0 for as long as the given name
  titleFiles: {},   // id -> { title, data (base64) }: the user's titles files
  titlesId: null,   // the titles in use, or null for none
  letters: 'ascii', // 'any': International letters
};
const undoStack = [];
// The engines: the default one, and the one with International letters
// once it was asked for.
const engines = { ascii: null, any: null };
const engine = () => engines[session.letters];
// The sets read so far for the engine in use, by id; the ones no longer
// chosen are freed.
const parsed = new Map();
let parsedLetters = 'ascii';
let busy = false;
let statusNote = '';
// Counts of distinct names, by set and longest name: counting takes time.
const distinctCache = new Map();

// ---- small helpers

function grouped(value) {
  return value.toString().replace(/\B(?=(\d{3})+(?!\d))/g, ',');
}

function plural(count, one, many) {
  return count === 1 || count === 1n ? one : many;
}

function randomState() {
  const word = new Uint32Array(1);
  crypto.getRandomValues(word);
  return word[0];
}

function bytesToBase64(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary);
}

function base64ToBytes(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

function showMessage(text) {
  ui.message.textContent = text;
}

function setTitle(id) {
  if (id in session.files) return session.files[id].title;
  return SETS.find((s) => s.id === id)?.title ?? id;
}

// ---- the session in the browser's storage

function saveSession() {
  const write = (value) => localStorage.setItem(STORE_KEY, JSON.stringify(value));
  try {
    write(session);
  } catch (error) {
    // A full store: the names matter more than copies of own files.
    try {
      write({ ...session, files: {}, titleFiles: {} });
      showMessage('The browser\'s storage is full: the list is kept, but your own name files ' +
        'will have to be opened again after a reload.');
    } catch {
      showMessage(`The browser's storage is full or turned off (${error.name}): ` +
        'the list stays on this page but will not be there after a reload. ' +
        'Save it as text to keep it.');
    }
  }
}

function validName(entry) {
  return entry && typeof entry.text === 'string' && typeof entry.fav === 'boolean';
}

// The stored session, or a note why it could not be used (it is then kept
// aside, under its own key, and the page starts afresh).
function restoreSession() {
  let stored;
  try {
    stored = localStorage.getItem(STORE_KEY);
  } catch {
    return 'The browser\'s storage cannot be read here: the list will not be kept.';
  }
  if (stored === null) return '';
  try {
    const value = JSON.parse(stored);
    if (!value || typeof value !== 'object' || !Array.isArray(value.names) ||
        !value.names.every(validName) || typeof value.files !== 'object' || !value.files) {
      throw new Error('not a session');
    }
    for (const [id, file] of Object.entries(value.files)) {
      if (!file || typeof file.title !== 'string' || typeof file.data !== 'string') {
        throw new Error(`file ${id}`);
      }
      base64ToBytes(file.data);
    }
    session.names = value.names.map((n) => ({ text: n.text, fav: n.fav, set: String(n.set ?? '') }));
    session.files = value.files;
    if (typeof value.setId === 'string' &&
        (value.setId in value.files || SETS.some((s) => s.id === value.setId))) {
      session.setId = value.setId;
    }
    if (Number.isInteger(value.max) && value.max >= 2 && value.max <= 10) session.max = value.max;
    if (Number.isInteger(value.count) && value.count >= 1 && value.count <= MAX_COUNT) {
      session.count = value.count;
    }
    session.unique = value.unique === true;
    session.newOnly = value.newOnly === true;
    if (typeof value.surnameId === 'string' &&
        (value.surnameId in value.files || SETS.some((s) => s.id === value.surnameId))) {
      session.surnameId = value.surnameId;
    }
    if (Number.isInteger(value.surnameMax) && value.surnameMax >= 2 && value.surnameMax <= 10) {
      session.surnameMax = value.surnameMax;
    }
    if (value.titleFiles && typeof value.titleFiles === 'object') {
      for (const [id, file] of Object.entries(value.titleFiles)) {
        if (!file || typeof file.title !== 'string' || typeof file.data !== 'string') {
          throw new Error(`titles ${id}`);
        }
        base64ToBytes(file.data);
      }
      session.titleFiles = value.titleFiles;
      if (typeof value.titlesId === 'string' && value.titlesId in value.titleFiles) {
        session.titlesId = value.titlesId;
      }
    }
    session.letters = value.letters === 'any' ? 'any' : 'ascii';
    if (Number.isInteger(value.state) && value.state >= 0 && value.state <= 0xFFFFFFFF) {
      session.state = value.state;
    }
    return '';
  } catch {
    try {
      localStorage.setItem(DAMAGED_KEY, stored);
      localStorage.removeItem(STORE_KEY);
    } catch { /* a store that cannot be written is reported when saving */ }
    return 'The saved list could not be read, so the page starts with an empty list ' +
      `(the damaged copy is kept in the browser's storage as ${DAMAGED_KEY}).`;
  }
}

// ---- name sets

function setBytes(id) {
  if (id in session.files) return base64ToBytes(session.files[id].data);
  const shipped = SETS.find((s) => s.id === id);
  return shipped ? shippedFile(shipped) : null;
}

// The set `id` read by the engine in use (null when there is no such set);
// only the chosen name and family sets stay read.
function namesOf(id) {
  if (parsedLetters !== session.letters) forgetSets();
  parsedLetters = session.letters;
  for (const [key, names] of parsed) {
    if (key !== session.setId && key !== session.surnameId && key !== id) {
      names.free();
      parsed.delete(key);
    }
  }
  if (!parsed.has(id)) {
    const bytes = setBytes(id);
    if (bytes === null) return null;
    parsed.set(id, engine().namesFromText(bytes, { letters: session.letters }));
  }
  return parsed.get(id);
}

function forgetSets() {
  for (const names of parsed.values()) {
    try { names.free(); } catch { /* its engine was replaced */ }
  }
  parsed.clear();
  distinctCache.clear();
}

function currentNames() {
  return namesOf(session.setId);
}

function currentSurnames() {
  return session.surnameId === null ? null : namesOf(session.surnameId);
}

function surnameLongest() {
  return session.surnameMax || session.max;
}

function currentTitles() {
  return session.titlesId === null ? null : session.titleFiles[session.titlesId] ?? null;
}

function titleBytes() {
  const titles = currentTitles();
  return titles ? base64ToBytes(titles.data) : null;
}

// A stream's options for the list's settings, with `extra` on top.
function streamOptions(extra = {}) {
  const options = { maxSyllables: session.max, newOnly: session.newOnly, ...extra };
  const surnames = currentSurnames();
  if (surnames) {
    options.surnames = surnames;
    options.surnameMaxSyllables = surnameLongest();
  }
  const titles = titleBytes();
  if (titles) options.titles = titles;
  return options;
}

// "3 names of 2 syllables, 0 of 3 and 1 of 4"
function holdsText(names, low, high) {
  const parts = [];
  for (let n = low; n <= high; ++n) {
    const stored = names.count(n);
    parts.push(n === low ? `${stored} ${plural(stored, 'name', 'names')} of ${n} syllables`
      : `${stored} of ${n}`);
  }
  return parts.length > 1 ? `${parts.slice(0, -1).join(', ')} and ${parts.at(-1)}` : parts[0];
}

// Why letters beyond A to Z made a file give too few names, and what to do;
// '' when that is not why.
function beyondAsciiText(names) {
  const { any, beyondAscii, firstBeyondAscii } = names.letters;
  if (any || beyondAscii === 0) return '';
  return `\n${grouped(beyondAscii)} ${plural(beyondAscii, 'name has', 'names have')} letters ` +
    `outside A to Z, which end a name (as in “${firstBeyondAscii}”); turn on International ` +
    'letters to read them.';
}

function cannotMakeText(names) {
  return cannotMakeBare(names) + beyondAsciiText(names);
}

function cannotMakeBare(names) {
  if (!names.canMakeNames(2, 10)) {
    const held = [];
    for (let n = 2; n <= 10; ++n) {
      const stored = names.count(n);
      if (stored > 0) held.push(`${stored} ${plural(stored, 'name', 'names')} of ${n} syllables`);
    }
    const holds = held.length === 0 ? 'no names of 2 to 10 syllables'
      : held.length === 1 ? held[0] : `${held.slice(0, -1).join(', ')} and ${held.at(-1)}`;
    return 'No name can be made from this file at any length.\n' +
      `It holds ${holds}; each length needs at least ${MIN_NAMES_PER_TABLE}.`;
  }
  const lengths = session.max > 2 ? `2 to ${session.max} syllables` : '2 syllables';
  return `No name of ${lengths} can be made: the file holds ${holdsText(names, 2, session.max)}; ` +
    `each length needs at least ${MIN_NAMES_PER_TABLE}. A longer longest name may help.`;
}

// "No family name of 2 to 3 syllables can be made from English Family: ..."
function cannotMakeFamilyText(family) {
  const high = surnameLongest();
  const low = Math.min(2, high);
  const lengths = high > low ? `${low} to ${high} syllables` : `${high} syllables`;
  return `No family name of ${lengths} can be made from ${setTitle(session.surnameId)}: it holds ` +
    `${holdsText(family, low, high)}; each length needs at least ${MIN_NAMES_PER_TABLE}.` +
    beyondAsciiText(family);
}

// ---- drawing names

function endText(end, names, given) {
  if (!names.canMakeNames(2, session.max)) return cannotMakeText(names);
  switch (end) {
    case 'ran-dry': {
      const all = names.stream(streamOptions());
      let count;
      try {
        count = all.left() ?? 0n;
      } finally {
        all.free();
      }
      return `Only ${grouped(count)} distinct ${plural(count, 'name', 'names')} can be made ` +
        `${session.newOnly ? 'with these options' : 'within these limits'}; all have been shown.`;
    }
    case 'nothing-passes':
      return 'Every name this file can make within these limits is one of its own names.';
    case 'gave-up':
      return cannotMakeText(names);
    case 'hopeless':
      return 'No name passed the filters in 10,000,000 draws in a row; stopping.';
    case 'out-of-memory':
      return `Out of memory after ${grouped(given)} names.`;
    default:
      return `The names stopped (${end}).`;
  }
}

// Draws `count` names on from the carried state, under the list's
// settings, and adds them to the list in slices.
async function drawNames(count, seed = null) {
  if (busy) return;
  const names = currentNames();
  if (!names) {
    showMessage('Please choose a name set first.');
    return;
  }
  const family = currentSurnames();
  if (family && !family.canMakeNames(Math.min(2, surnameLongest()), surnameLongest())) {
    showMessage(cannotMakeFamilyText(family));
    return;
  }
  busy = true;
  setBusy(true);
  showMessage('');
  let stream = null;
  try {
    stream = names.stream(streamOptions({
      seed: seed ?? session.state ?? randomState(),
      unique: session.unique,
      // A shared address's names are tharvel-cli's, whatever the list holds.
      seen: session.unique && seed === null ? session.names.map((n) => n.text) : null,
    }));
    let given = 0;
    while (given < count) {
      const batch = stream.read(Math.min(SLICE, count - given));
      given += batch.length;
      addNames(batch);
      if (stream.end !== null) break;
      if (given < count) {
        ui.status.textContent = `Generating… ${grouped(given)} of ${grouped(count)}`;
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
    }
    session.state = stream.state;
    if (stream.end !== null) showMessage(endText(stream.end, names, given));
  } catch (error) {
    showMessage(`The names could not be made: ${error.message}`);
    // The engine may be left in a bad state: start a fresh one.
    forgetSets();
    engines[session.letters] = await load({ letters: session.letters });
  } finally {
    if (stream && !stream.freed) {
      try { stream.free(); } catch { /* the engine was replaced */ }
    }
    busy = false;
    setBusy(false);
    saveSession();
    renderControls();
    renderStatus();
  }
}

// The newest names in sight inside the list, without moving the page: on a
// phone the list is below the fold, and Generate a Name must stay under the
// finger that pressed it. Scrolled before the next frame, so that the page
// is laid out once for it and its paint rather than at once as well.
function showListEnd() {
  requestAnimationFrame(() => { ui.list.scrollTop = ui.list.scrollHeight; });
}

function addNames(batch) {
  if (batch.length === 0) return;
  const first = session.names.length;
  for (const text of batch) session.names.push({ text, fav: false, set: session.setId });
  const trimmed = trimList();
  ui.name.textContent = batch.at(-1);
  // New names at the end of a list on show are added as they are, so that
  // a long list is not built again for each batch; the status line, which
  // counts the set's names, follows once the batch is done.
  if (!trimmed && !ui.favouritesOnly.checked && ui.list.childElementCount === first) {
    markLong(session.names.length);
    ui.list.append(...Array.from({ length: batch.length }, (_, k) => itemAt(first + k)));
    placeTabStop();
    showListEnd();
  } else {
    renderList({ status: false, toEnd: true });
  }
  if (performance.getEntriesByName('tharvel-first-name').length === 0) {
    // For the benchmark: when the first name reached the page, and the
    // frame after it was painted.
    performance.mark('tharvel-first-name');
    requestAnimationFrame(() => setTimeout(() => performance.mark('tharvel-first-name-painted')));
  }
}

// True when names were dropped.
function trimList() {
  let extra = session.names.length - MAX_KEPT;
  if (extra <= 0) return false;
  session.names = session.names.filter((n) => n.fav || extra-- <= 0);
  return true;
}

function setBusy(on) {
  ui.generate.disabled = on;
  ui.many.disabled = on;
  ui.list.setAttribute('aria-busy', on ? 'true' : 'false');
}

// ---- the list

let selected = -1; // the index in session.names of the name at the cursor

function visibleIndexes() {
  const all = session.names.map((_, i) => i);
  return ui.favouritesOnly.checked ? all.filter((i) => session.names[i].fav) : all;
}

// A button of a name in the list: reached by the mouse, while the keys
// act on the name at the cursor.
function listButton(className, text, label) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = className;
  button.textContent = text;
  button.setAttribute('aria-label', label);
  button.tabIndex = -1;
  return button;
}

function makeItem(i) {
  const entry = session.names[i];
  const item = document.createElement('li');
  const text = document.createElement('span');
  text.className = 'text';
  text.textContent = entry.text;
  text.title = `From ${setTitle(entry.set)}`;
  const fav = listButton('fav', '', `Favourite ${entry.text}`);
  const copy = listButton('copy', 'Copy', `Copy ${entry.text}`);
  const del = listButton('delete', '✕', `Delete ${entry.text}`);
  item.append(text, fav, copy, del);
  return item;
}

// Each name's item, kept while its name is in the list: a list of
// thousands is not built again when one name changes or the cursor moves.
const items = new WeakMap();

// The item of session.names[i], made or brought up to date: its place,
// whether the cursor is on it, and its star.
function itemAt(i) {
  const entry = session.names[i];
  let item = items.get(entry);
  if (!item) {
    item = makeItem(i);
    items.set(entry, item);
  }
  const index = String(i);
  if (item.dataset.index !== index) item.dataset.index = index;
  const current = i === selected;
  if (item.tabIndex !== (current ? 0 : -1)) item.tabIndex = current ? 0 : -1;
  if (current !== item.hasAttribute('aria-current')) item.toggleAttribute('aria-current', current);
  const fav = item.children[1];
  const pressed = entry.fav ? 'true' : 'false';
  if (fav.getAttribute('aria-pressed') !== pressed) {
    fav.setAttribute('aria-pressed', pressed);
    fav.textContent = entry.fav ? '★' : '☆';
  }
  return item;
}

// A long list lays out only the names in sight; set before its items go
// in, so that the list keeps its place while they do.
function markLong(count) {
  ui.list.classList.toggle('long', count > LIST_SLICE);
}

// The list's one tab stop: on the name at the cursor, else on the first.
function placeTabStop() {
  if (selected >= 0 && ui.list.querySelector('[tabindex="0"]')) return;
  for (const stop of ui.list.querySelectorAll('[tabindex="0"]')) stop.tabIndex = -1;
  if (ui.list.firstElementChild) ui.list.firstElementChild.tabIndex = 0;
}

// `toEnd` scrolls the list to its newest name, for names just added or a
// list just opened; other changes leave it where the user has it.
let listRender = 0;
function renderList({ status = true, toEnd = false } = {}) {
  const render = ++listRender;
  const shown = visibleIndexes();
  markLong(shown.length);
  if (ui.list.childElementCount === 0 && shown.length > LIST_SLICE) {
    // A long list opens at its newest names, and the older ones go in
    // before them a slice at a time, so that the page shows and answers at
    // once; another render meanwhile puts in whatever is left.
    ui.list.append(...shown.slice(-LIST_SLICE).map(itemAt));
    let end = shown.length - LIST_SLICE;
    const more = () => {
      if (render !== listRender) return;
      const start = Math.max(0, end - LIST_SLICE);
      ui.list.prepend(...shown.slice(start, end).map(itemAt));
      placeTabStop();
      end = start;
      if (end > 0) setTimeout(more);
    };
    setTimeout(more);
  } else {
    const wanted = shown.map(itemAt);
    // Items no longer shown go first, so that those that stay are in
    // order and each new one is put in its place.
    const keep = new Set(wanted);
    for (const child of [...ui.list.children]) {
      if (!keep.has(child)) child.remove();
    }
    let child = ui.list.firstElementChild;
    let at = 0;
    for (; at < wanted.length && child; ++at) {
      if (child === wanted[at]) child = child.nextElementSibling;
      else ui.list.insertBefore(wanted[at], child);
    }
    if (at < wanted.length) ui.list.append(...wanted.slice(at));
  }
  placeTabStop();
  if (toEnd && ui.list.lastElementChild) showListEnd();
  if (status) renderStatus();
}

// The number of distinct names the settings can make: of the set alone,
// or of whole names with a family name or titles (null when too many to
// count).
function distinctNow(names) {
  const whole = session.surnameId !== null || currentTitles() !== null;
  const key = [session.letters, session.setId, session.max, session.surnameId, surnameLongest(),
    session.titlesId ?? ''].join('\n');
  if (!distinctCache.has(key)) {
    if (!whole) {
      distinctCache.set(key, names.distinct(2, session.max));
    } else {
      const all = names.stream(streamOptions({ newOnly: false, seed: 0 }));
      try {
        distinctCache.set(key, all.left());
      } finally {
        all.free();
      }
    }
  }
  return distinctCache.get(key);
}

function renderStatus() {
  const parts = [];
  let names = null;
  try {
    names = parsed.get(session.setId) ?? null;
    if (names) {
      const count = distinctNow(names);
      const lengths = session.max > 2 ? `2 to ${session.max} syllables` : '2 syllables';
      const what = session.surnameId !== null || currentTitles() !== null ? 'whole names'
        : plural(count ?? 0n, 'name', 'names');
      parts.push(count === null
        ? `${setTitle(session.setId)} can make more ${what} of ${lengths} than can be counted`
        : `${setTitle(session.setId)} can make ${grouped(count)} ${what} of ${lengths}`);
    }
  } catch { /* a family set or titles that cannot be used say so when drawing */ }
  const n = session.names.length;
  parts.push(`${grouped(n)} ${plural(n, 'name', 'names')} in the list`);
  const favourites = session.names.filter((e) => e.fav).length;
  if (favourites > 0) parts.push(`${grouped(favourites)} ${plural(favourites, 'favourite', 'favourites')}`);
  if (statusNote) parts.push(statusNote);
  ui.status.textContent = `${parts.join(' · ')}.`;
  ui.undo.disabled = undoStack.length === 0;
}

function render() {
  renderControls();
  renderList({ toEnd: true });
}

function renderControls() {
  ui.max.value = session.max;
  ui.maxValue.textContent = `${session.max} syllables`;
  ui.unique.checked = session.unique;
  ui.newOnly.checked = session.newOnly;
  ui.count.value = session.count;
  renderSetChoice();
  renderWholeChoices();
  currentNamesOrMessage();
}

// Filled while the section is open (or a choice in it is on): the page
// starts sooner without three more long drop-downs to build.
function renderWholeChoices() {
  if (session.surnameId !== null || currentTitles() !== null || session.letters === 'any') {
    ui.whole.open = true;
  }
  if (!ui.whole.open) return;
  const none = new Option('None', '');
  const family = document.createElement('optgroup');
  family.label = 'Family names';
  const other = document.createElement('optgroup');
  other.label = 'Other name sets';
  for (const s of SETS) (s.kind === 'family' ? family : other).append(new Option(s.title, s.id));
  const groups = [none, family, other].filter((g) => g === none || g.childElementCount > 0);
  const mine = ownFilesGroup();
  if (mine) groups.push(mine);
  ui.surnames.replaceChildren(...groups);
  ui.surnames.value = session.surnameId ?? '';
  const longest = [new Option(`As the name (${session.max} syllables)`, '0')];
  for (let n = 2; n <= 10; ++n) longest.push(new Option(`${n} syllables`, String(n)));
  ui.surnameMax.replaceChildren(...longest);
  ui.surnameMax.value = String(session.surnameMax);
  ui.surnameMax.disabled = session.surnameId === null;
  const titles = [new Option('None', '')];
  for (const [id, file] of Object.entries(session.titleFiles)) titles.push(new Option(file.title, id));
  ui.titles.replaceChildren(...titles);
  ui.titles.value = currentTitles() ? session.titlesId : '';
  ui.letters.checked = session.letters === 'any';
}

// The user's own name files as a group of options; null when there are none.
function ownFilesGroup() {
  const own = Object.entries(session.files);
  if (own.length === 0) return null;
  const mine = document.createElement('optgroup');
  mine.label = 'Your files';
  for (const [id, file] of own) mine.append(new Option(file.title, id));
  return mine;
}

// The drop-down of sets is built again only when the user's own files
// change. Until the page is first on screen it holds the chosen set alone:
// all the sets' options hold up that first frame for no one to see them.
let setChoicesFor = null;
let pageShown = false;

function renderSetChoice() {
  if (!pageShown) {
    const chosen = session.setId === undefined ? [] : [new Option(setTitle(session.setId), session.setId)];
    ui.set.replaceChildren(...chosen);
    return;
  }
  const own = JSON.stringify(Object.entries(session.files).map(([id, file]) => [id, file.title]));
  if (setChoicesFor !== own) {
    const shipped = document.createElement('optgroup');
    shipped.label = 'Name sets';
    for (const s of SETS) shipped.append(new Option(s.title, s.id));
    const groups = [shipped];
    const mine = ownFilesGroup();
    if (mine) groups.push(mine);
    ui.set.replaceChildren(...groups);
    setChoicesFor = own;
  }
  ui.set.value = session.setId;
}

function currentNamesOrMessage() {
  try {
    return currentNames();
  } catch (error) {
    showMessage(`${setTitle(session.setId)} could not be read: ${error.message}`);
    return null;
  }
}

// The list as it was: its names (the same objects, so that their items
// are kept) and their stars, which change in place.
function remember() {
  undoStack.push({ names: session.names.slice(), favs: session.names.map((n) => n.fav) });
  if (undoStack.length > 50) undoStack.shift();
}

function changeList(change) {
  remember();
  change();
  saveSession();
  renderList();
}

function indexOfItem(element) {
  const item = element.closest('li');
  return item ? Number(item.dataset.index) : -1;
}

function focusIndex(index) {
  selected = index;
  renderList();
  const item = ui.list.querySelector(`li[data-index="${index}"]`);
  if (item) {
    item.focus();
    item.scrollIntoView({ block: 'nearest' });
  }
}

async function copyText(text, what) {
  try {
    await navigator.clipboard.writeText(text);
    statusNote = `Copied ${what}`;
  } catch {
    // Without the clipboard (a page from disk may not get it): select it.
    const area = document.createElement('textarea');
    area.value = text;
    document.body.append(area);
    area.select();
    const copied = document.execCommand('copy');
    area.remove();
    statusNote = copied ? `Copied ${what}` : 'The browser did not allow copying';
  }
  renderStatus();
  statusNote = '';
}

function toggleFavourite(index) {
  changeList(() => { session.names[index].fav = !session.names[index].fav; });
}

function deleteName(index) {
  const order = visibleIndexes();
  const at = order.indexOf(index);
  changeList(() => { session.names.splice(index, 1); });
  const rest = visibleIndexes();
  if (rest.length > 0) focusIndex(rest[Math.min(at, rest.length - 1)]);
  else ui.generate.focus();
}

function undo() {
  if (undoStack.length === 0) return;
  const { names, favs } = undoStack.pop();
  names.forEach((entry, i) => { entry.fav = favs[i]; });
  session.names = names;
  selected = -1;
  saveSession();
  renderList();
}

// ---- opening files

function looksBinary(bytes) {
  const head = bytes.subarray(0, 8192);
  let control = 0;
  for (const b of head) {
    if (b === 0) return true;
    if (b < 9 || (b > 13 && b < 32)) ++control;
  }
  return head.length > 0 && control / head.length > 0.1;
}

function isUtf16(bytes) {
  return bytes.length >= 2 && ((bytes[0] === 0xFF && bytes[1] === 0xFE) ||
    (bytes[0] === 0xFE && bytes[1] === 0xFF));
}

// The first 400 words, each cut to its first 20 letters, one a line: what
// the engine reads from the file, in a form small enough to keep.
function wordsOnly(bytes) {
  const out = [];
  let i = 0;
  const space = (b) => b === 32 || (b >= 9 && b <= 13);
  for (let words = 0; words < MAX_WORDS && i < bytes.length; ++words) {
    while (i < bytes.length && space(bytes[i])) ++i;
    const start = i;
    while (i < bytes.length && !space(bytes[i])) ++i;
    let end = Math.min(i, start + MAX_WORD_BYTES);
    // Never within a letter's bytes.
    if (end < i) while (end > start && (bytes[end] & 0xC0) === 0x80) --end;
    if (i > start) out.push(bytes.subarray(start, end));
  }
  const size = out.reduce((sum, w) => sum + w.length + 1, 0);
  const result = new Uint8Array(size);
  let at = 0;
  for (const w of out) {
    result.set(w, at);
    at += w.length;
    result[at++] = 10;
  }
  return result;
}

// Reads a dropped or picked file, or says why it could not: null then.
async function fileBytes(file, budget = BYTE_BUDGET + 1) {
  try {
    return new Uint8Array(await file.slice(0, budget).arrayBuffer());
  } catch (error) {
    showMessage(`${file.name} could not be read: ${error.message || error.name}`);
    return null;
  }
}

// A name file for the names, or with `family` for the family names.
async function openFile(file, { family = false } = {}) {
  showMessage('');
  const bytes = await fileBytes(file);
  if (bytes === null) return;
  if (isUtf16(bytes)) {
    showMessage(`${file.name} is saved as UTF-16 text, from which no names can be read.\n` +
      'Save it as UTF-8 and open it again.');
    return;
  }
  if (looksBinary(bytes)) {
    showMessage(family
      ? `${file.name} is not a text file of names; the family names stay as they were.`
      : `${file.name} is not a text file of names; the name set stays ${setTitle(session.setId)}.`);
    return;
  }
  let names;
  try {
    names = engine().namesFromText(bytes, { letters: session.letters });
  } catch (error) {
    showMessage(`${file.name} could not be read: ${error.message}`);
    return;
  }
  const notes = [];
  if (file.size > BYTE_BUDGET) notes.push(`Only the first 16 MiB of ${file.name} were read; the rest was ignored.`);
  if (names.words.more) notes.push(`${file.name} has more than ${MAX_WORDS} words; only the first ${MAX_WORDS} are used.`);
  const id = `file:${file.name}`;
  const kept = bytes.length <= KEEP_WHOLE && file.size <= BYTE_BUDGET ? bytes : wordsOnly(bytes);
  session.files[id] = { title: file.name, data: bytesToBase64(kept) };
  if (parsed.has(id)) parsed.get(id).free();
  parsed.set(id, names);
  distinctCache.clear();
  if (family) session.surnameId = id;
  else session.setId = id;
  if (!names.canMakeNames(2, 10)) notes.push(cannotMakeText(names));
  saveSession();
  writeAddress();
  render();
  showMessage(notes.join('\n'));
}

// A titles file: every line holds {name}, or the titles stay as they were
// and the message names the first line that does not.
async function openTitles(file) {
  showMessage('');
  const bytes = await fileBytes(file, 1024 * 1024 + 1);
  if (bytes === null) return;
  if (bytes.length > 1024 * 1024 || isUtf16(bytes) || looksBinary(bytes)) {
    showMessage(`${file.name} is not a text file of titles; the titles stay as they were.`);
    return;
  }
  const names = currentNamesOrMessage();
  if (!names) return;
  try {
    names.stream({ seed: 0, titles: bytes }).free();
  } catch (error) {
    showMessage(`${file.name}: ${error.message}. The titles stay as they were; each line ` +
      'holds one title with {name} where the name goes, as in “{name} the Bold”.');
    return;
  }
  const id = `file:${file.name}`;
  session.titleFiles[id] = { title: file.name, data: bytesToBase64(bytes) };
  session.titlesId = id;
  distinctCache.clear();
  saveSession();
  renderControls();
  renderStatus();
}

// International letters on or off: the sets are read again by the engine
// for those letters, which is loaded the first time.
async function setLetters(letters) {
  if (busy) return;
  showMessage('');
  if (!engines[letters]) {
    busy = true;
    setBusy(true);
    try {
      engines[letters] = await load({ letters });
    } catch (error) {
      showMessage(`International letters could not be turned on: ${error.message}`);
      ui.letters.checked = session.letters === 'any';
      return;
    } finally {
      busy = false;
      setBusy(false);
    }
  }
  forgetSets();
  session.letters = letters;
  saveSession();
  writeAddress();
  const names = currentNamesOrMessage();
  if (names && !names.canMakeNames(2, 10)) showMessage(cannotMakeText(names));
  renderStatus();
}

// ---- the address: ?set=elves&max=4&seed=7&count=3

function readAddress() {
  const query = new URLSearchParams(location.search);
  const notes = [];
  const set = query.get('set');
  if (set !== null) {
    if (SETS.some((s) => s.id === set)) session.setId = set;
    else notes.push(`There is no name set "${set}"; the page shows ${setTitle(session.setId)}.`);
  }
  const whole = (key, low, high) => {
    const text = query.get(key);
    if (text === null) return null;
    if (!/^[0-9]+$/.test(text) || Number(text) < low || Number(text) > high) {
      notes.push(`${key}=${text} in the address is not a whole number from ${low} to ${high}; it was ignored.`);
      return null;
    }
    return Number(text);
  };
  const max = whole('max', 2, 10);
  const seed = whole('seed', 0, 0xFFFFFFFF);
  const count = whole('count', 1, MAX_COUNT);
  // An address with a seed says everything its names depend on: what it
  // leaves out is tharvel-cli's default, not this browser's last setting.
  if (seed !== null) {
    session.max = 3;
    session.unique = false;
    session.newOnly = false;
    session.surnameId = null;
    session.surnameMax = 0;
    session.titlesId = null;
    session.letters = 'ascii';
  }
  if (max !== null) session.max = max;
  const surnames = query.get('surnames');
  if (surnames !== null) {
    if (SETS.some((s) => s.id === surnames)) session.surnameId = surnames;
    else if (surnames !== '') notes.push(`There is no name set "${surnames}" for the family names; the names have none.`);
  }
  const surnameMax = whole('surname-max', 2, 10);
  if (surnameMax !== null) session.surnameMax = surnameMax;
  const letters = query.get('letters');
  if (letters !== null) {
    if (letters === 'any' || letters === 'ascii') session.letters = letters;
    else notes.push(`letters=${letters} in the address is neither any nor ascii; it was ignored.`);
  }
  for (const [key, field] of [['unique', 'unique'], ['new-only', 'newOnly']]) {
    const value = query.get(key);
    if (value !== null) session[field] = value === '1' || value === 'true';
  }
  return { seed, count: count ?? (seed !== null ? 1 : null), notes };
}

function writeAddress() {
  const query = new URLSearchParams(location.search);
  if (session.setId in session.files) query.delete('set');
  else query.set('set', session.setId);
  query.set('max', session.max);
  // The user's own files stay out of the address, which cannot carry them.
  if (session.surnameId !== null && !(session.surnameId in session.files)) {
    query.set('surnames', session.surnameId);
  } else {
    query.delete('surnames');
  }
  if (session.surnameId !== null && session.surnameMax !== 0) {
    query.set('surname-max', session.surnameMax);
  } else {
    query.delete('surname-max');
  }
  if (session.letters === 'any') query.set('letters', 'any');
  else query.delete('letters');
  query.delete('seed');
  query.delete('count');
  try {
    history.replaceState(null, '', `${location.pathname}?${query}`);
  } catch { /* some browsers refuse this for pages from disk */ }
}

// ---- wiring

function wire() {
  ui.generate.addEventListener('click', () => drawNames(1));
  ui.many.addEventListener('click', () => {
    const count = Number(ui.count.value);
    if (!Number.isInteger(count) || count < 1 || count > MAX_COUNT) {
      showMessage(`The count must be a whole number from 1 to ${grouped(MAX_COUNT)}.`);
      ui.count.focus();
      return;
    }
    session.count = count;
    drawNames(count);
  });
  ui.count.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      ui.many.click();
    }
  });
  ui.set.addEventListener('change', () => {
    session.setId = ui.set.value;
    showMessage('');
    const names = currentNamesOrMessage();
    if (names && !names.canMakeNames(2, 10)) showMessage(cannotMakeText(names));
    saveSession();
    writeAddress();
    renderStatus();
  });
  ui.max.addEventListener('input', () => {
    session.max = Number(ui.max.value);
    ui.maxValue.textContent = `${session.max} syllables`;
    if (ui.surnameMax.options.length > 0) {
      ui.surnameMax.options[0].text = `As the name (${session.max} syllables)`;
    }
    saveSession();
    writeAddress();
    renderStatus();
  });
  ui.surnames.addEventListener('change', () => {
    session.surnameId = ui.surnames.value === '' ? null : ui.surnames.value;
    showMessage('');
    try {
      const family = currentSurnames();
      if (family && !family.canMakeNames(Math.min(2, surnameLongest()), surnameLongest())) {
        showMessage(cannotMakeFamilyText(family));
      }
    } catch (error) {
      showMessage(`${setTitle(session.surnameId)} could not be read: ${error.message}`);
    }
    ui.surnameMax.disabled = session.surnameId === null;
    saveSession();
    writeAddress();
    renderStatus();
  });
  ui.surnameMax.addEventListener('change', () => {
    session.surnameMax = Number(ui.surnameMax.value);
    saveSession();
    writeAddress();
    renderStatus();
  });
  ui.openSurnames.addEventListener('click', () => ui.surnameFile.click());
  ui.surnameFile.addEventListener('change', () => {
    if (ui.surnameFile.files.length > 0) openFile(ui.surnameFile.files[0], { family: true });
    ui.surnameFile.value = '';
  });
  ui.openTitles.addEventListener('click', () => ui.titlesFile.click());
  ui.titlesFile.addEventListener('change', () => {
    if (ui.titlesFile.files.length > 0) openTitles(ui.titlesFile.files[0]);
    ui.titlesFile.value = '';
  });
  ui.titles.addEventListener('change', () => {
    session.titlesId = ui.titles.value === '' ? null : ui.titles.value;
    showMessage('');
    saveSession();
    renderStatus();
  });
  ui.letters.addEventListener('change', () => setLetters(ui.letters.checked ? 'any' : 'ascii'));
  ui.whole.addEventListener('toggle', () => { if (ui.whole.open) renderWholeChoices(); });
  ui.unique.addEventListener('change', () => { session.unique = ui.unique.checked; saveSession(); });
  ui.newOnly.addEventListener('change', () => { session.newOnly = ui.newOnly.checked; saveSession(); });
  ui.favouritesOnly.addEventListener('change', () => { selected = -1; renderList(); });
  ui.open.addEventListener('click', () => ui.file.click());
  ui.file.addEventListener('change', () => {
    if (ui.file.files.length > 0) openFile(ui.file.files[0]);
    ui.file.value = '';
  });
  ui.undo.addEventListener('click', undo);
  ui.clear.addEventListener('click', () => {
    if (session.names.length > 0) changeList(() => { session.names = []; });
  });
  ui.copyAll.addEventListener('click', () => {
    const texts = visibleIndexes().map((i) => session.names[i].text);
    copyText(texts.map((t) => `${t}\n`).join(''), `${grouped(texts.length)} ${plural(texts.length, 'name', 'names')}`);
  });
  ui.save.addEventListener('click', () => {
    const texts = visibleIndexes().map((i) => `${session.names[i].text}\n`).join('');
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([texts], { type: 'text/plain' }));
    link.download = 'names.txt';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  ui.list.addEventListener('click', (event) => {
    const index = indexOfItem(event.target);
    if (index < 0) return;
    const button = event.target.closest('button');
    if (!button) return focusIndex(index);
    if (button.classList.contains('fav')) toggleFavourite(index);
    else if (button.classList.contains('copy')) copyText(session.names[index].text, session.names[index].text);
    else if (button.classList.contains('delete')) deleteName(index);
  });
  ui.list.addEventListener('keydown', (event) => {
    const index = indexOfItem(event.target);
    if (index < 0) return;
    const order = visibleIndexes();
    const at = order.indexOf(index);
    const move = { ArrowDown: 1, ArrowUp: -1, Home: -order.length, End: order.length }[event.key];
    if (move !== undefined) {
      event.preventDefault();
      focusIndex(order[Math.max(0, Math.min(order.length - 1, at + move))]);
    } else if (event.key === ' ') {
      event.preventDefault();
      toggleFavourite(index);
      focusIndex(index);
    } else if (event.key === 'Delete' || event.key === 'Backspace') {
      event.preventDefault();
      deleteName(index);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      copyText(session.names[index].text, session.names[index].text);
    }
  });
  document.addEventListener('keydown', (event) => {
    const typing = event.target instanceof HTMLInputElement && event.target.type !== 'checkbox' &&
      event.target.type !== 'range';
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'z' && !typing) {
      event.preventDefault();
      undo();
    }
  });
  // Drag and drop of a file anywhere on the page.
  let depth = 0;
  document.addEventListener('dragenter', (event) => {
    if (![...(event.dataTransfer?.types ?? [])].includes('Files')) return;
    ++depth;
    ui.drop.hidden = false;
  });
  document.addEventListener('dragleave', () => {
    if (--depth <= 0) { depth = 0; ui.drop.hidden = true; }
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    depth = 0;
    ui.drop.hidden = true;
    const file = event.dataTransfer?.files?.[0];
    if (file) openFile(file);
    else showMessage('What was dropped is not a file that can be read.');
  });
  window.addEventListener('storage', (event) => {
    if (event.key === STORE_KEY) statusNote = 'The list was changed in another tab; reload to see it';
  });
}

async function start() {
  // The engine compiles and the sets unpack while the session is read.
  const loading = load();
  const unpacking = unpackSets();
  const note = restoreSession();
  const link = readAddress();
  engines.ascii = await loading;
  await unpacking;
  if (session.letters === 'any') {
    try {
      engines.any = await load({ letters: 'any' });
    } catch (error) {
      session.letters = 'ascii';
      link.notes.push(`International letters could not be turned on: ${error.message}`);
    }
  }
  wire();
  if (link.seed !== null) {
    // A shared address adds its names to the end of the list, which loses
    // nothing, and leaves the address, so that a reload shows the list
    // rather than adding them again.
    await drawNames(link.count, link.seed);
    if (ui.list.childElementCount !== session.names.length) renderList({ toEnd: true });
    writeAddress();
  } else {
    render();
  }
  const notes = [note, ...link.notes].filter(Boolean);
  if (notes.length > 0) showMessage([notes.join('\n'), ui.message.textContent].filter(Boolean).join('\n'));
  // Once the first frame is painted, the drop-down gets every set; a tab
  // in the background paints no frame, and gets them a little later.
  await new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve));
    setTimeout(resolve, 250);
  });
  pageShown = true;
  renderSetChoice();
  document.documentElement.dataset.ready = 'true';
}

start().catch((error) => {
  showMessage(`The page could not start: ${error.message}`);
  document.documentElement.dataset.ready = 'failed';
});
