// Tharvel's name engine: pronounceable fantasy names made from a list of
// example names, the same names as tharvel-cli for the same seed.

export type Status = 'ok' | 'gave-up' | 'null-argument' | 'out-of-range' |
  'buffer-too-small' | 'open-failed' | 'out-of-memory' | 'ran-dry' |
  'nothing-passes' | 'hopeless' | 'unknown';

/** A call of the engine that failed. */
export class TharvelError extends Error {
  readonly status: Status;
  /** For a titles list that was refused: the line at fault, from 1 (0: the list has no titles). */
  readonly line?: number;
}

/** 'ascii': letters A to Z, as every Tharvel program by default; 'any': International letters (tharvel-cli --letters any). */
export type Letters = 'ascii' | 'any';

/** Memory inside the module: free() releases it now, the collector later. */
declare class Handle {
  /** True once free() has been called. */
  readonly freed: boolean;
  /** Releases the handle now; later calls on it throw. Twice is no error. */
  free(): void;
  [Symbol.dispose](): void;
}

export interface StreamOptions {
  /** Fewest syllables, 2 to 10 (default 2). */
  minSyllables?: number;
  /** Most syllables, 2 to 10 (default 3). */
  maxSyllables?: number;
  /** Start of the random sequence, 0 to 4294967295; random when not given. */
  seed?: number;
  /** Never a name twice (tharvel-cli --unique). */
  unique?: boolean;
  /** Never one of the file's own names (tharvel-cli --new-only). */
  newOnly?: boolean;
  /** No name that contains one of these words, ignoring case: one word a line, or an array. */
  exclude?: string | string[] | null;
  /** Names given before, never given again. */
  seen?: Iterable<string> | null;
  /** Names as long as `name`, keeping its first or last syllable. */
  keep?: { part: 'start' | 'end'; name: string } | null;
  /** With a set of International letters: the block list ignores accents too ("zoe" blocks "Zoëlla"; tharvel-cli --ignore-marks). */
  ignoreMarks?: boolean;
  /** A family name after each name, from this set of the same engine (tharvel-cli --surnames). */
  surnames?: NameSet | null;
  /** The family name's most syllables, 2 to 10 (default maxSyllables; tharvel-cli --surname-max-syllables). */
  surnameMaxSyllables?: number;
  /** Titles, one a line, each holding {name} once ("{name} the Bold"; tharvel-cli --titles). A line without it throws a TharvelError with its `line`. */
  titles?: string | Uint8Array | null;
}

/** Why a stream ended. */
export type StreamEnd = 'ran-dry' | 'nothing-passes' | 'hopeless' | 'gave-up' |
  'out-of-memory' | 'unknown';

export class NameStream extends Handle {
  /** Why the stream ended, or null while it goes on. */
  readonly end: StreamEnd | null;
  /** The next name, or null once the stream has ended. */
  next(): string | null;
  /** One press of Generate: '' when the press found no name, and the stream goes on. */
  press(): string | null;
  /** Up to `count` names; fewer only when the stream ended. */
  read(count: number): string[];
  /** The same names as one text, each followed by a line feed. */
  readText(count: number): string;
  /** How many names the stream can still give, or null where that cannot be counted. */
  left(): bigint | null;
  /** The random source's state after the names given so far. */
  readonly state: number;
}

export class NameSet extends Handle {
  /** 'byte-budget' when only the first 16 MiB of the text were read. */
  readonly loadEnd: 'whole-file' | 'byte-budget';
  /** Words filed, cut to 20 characters, filed nowhere, and whether words after the 400th were ignored. */
  readonly words: { kept: number; cut: number; dropped: number; more: boolean };
  /** How letters were read: with International letters (`any`), words cut at bytes that are not UTF-8 (`invalid`); without them, words that held a byte beyond ASCII, which ended the name there (`beyondAscii`), and the first such word. */
  readonly letters: { any: boolean; invalid: number; beyondAscii: number; firstBeyondAscii: string };
  /** Example names of exactly `syllables` syllables. */
  count(syllables: number): number;
  /** The exact number of distinct names of min to max syllables the set can make. */
  distinct(minSyllables: number, maxSyllables: number): bigint;
  /** Whether some length within the limits has at least five example names. */
  canMakeNames(minSyllables: number, maxSyllables: number): boolean;
  stream(options?: StreamOptions): NameStream;
}

export class Tharvel {
  /** The engine's version, "2.0.0". */
  readonly version: string;
  /** The version as a number: major * 10000 + minor * 100 + patch. */
  readonly versionNumber: number;
  /** 10. */
  readonly maxSyllables: number;
  /** Whether this engine reads International letters: load({ letters: 'any' }). */
  readonly anyLetters: boolean;
  /** The example names of a name file's text, or of its bytes; `letters: 'any'` needs the engine of load({ letters: 'any' }). */
  namesFromText(data: string | Uint8Array, options?: { letters?: Letters }): NameSet;
}

/** The engine, ready to use; each call gives an instance with memory of its own. `letters: 'any'` also loads utf8proc's Unicode tables into it, for letters beyond A to Z (a larger download, fetched only then). */
export function load(options?: { letters?: Letters }): Promise<Tharvel>;
