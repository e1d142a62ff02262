#!/usr/bin/env python3
"""Fails when a text of the windows is missing from a catalogue, is left
unfinished there, or loses what the program fills in or relies on.

lupdate reads the sources afresh into an empty catalogue; every committed
catalogue must hold exactly its messages, each with a finished translation
that keeps the source's placeholders (%1, %2, ...), the key text after a
tab, and a mnemonic (&) where the source has one.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    found = {}
    for context in ElementTree.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, message.findtext('source'),
                   message.findtext('comment'))
            found[key] = message
    return found


def placeholders(text):
    return sorted(set(re.findall(r'%\d', text)))


def mnemonics(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def problems(source, translation):
    if translation is None:
        return ['no translation']
    wrong = []
    if placeholders(source) != placeholders(translation):
        wrong.append('placeholders %s, not %s' %
                     (placeholders(translation), placeholders(source)))
    if '\t' in source and translation.split('\t')[-1] != source.split('\t')[-1]:
        wrong.append('keys after the tab changed')
    if mnemonics(source) != mnemonics(translation):
        wrong.append('%d mnemonics, not %d' %
                     (mnemonics(translation), mnemonics(source)))
    if source.endswith('\n') != translation.endswith('\n'):
        wrong.append('the final line feed differs')
    return wrong


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--lupdate', required=True)
    parser.add_argument('--include', required=True)
    parser.add_argument('--ts', nargs='+', required=True)
    parser.add_argument('--sources', nargs='+', required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, 'fresh.ts')
        subprocess.run([args.lupdate, '-silent', '-locations', 'none',
                        '-no-obsolete', '-I', args.include, *args.sources,
                        '-ts', fresh], check=True)
        wanted = messages(fresh)

    failures = []
    for ts in args.ts:
        name = os.path.basename(ts)
        held = messages(ts)
        for key in sorted(set(wanted) - set(held), key=str):
            failures.append('%s: missing %s: %r' % (name, key[0], key[1]))
        for key in sorted(set(held) - set(wanted), key=str):
            failures.append('%s: no longer in the sources %s: %r' %
                            (name, key[0], key[1]))
        for key, message in held.items():
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else None
            if kind is not None:
                failures.append('%s: %s %s: %r' % (name, kind, key[0], key[1]))
                continue
            text = translation.text if translation is not None else None
            for wrong in problems(key[1], text):
                failures.append('%s: %s in %s: %r' %
                                (name, wrong, key[0], key[1][:60]))
    for failure in failures:
        print(failure)
    if failures:
        print('Bring the catalogues up to date with\n'
              '  cmake --build build --target update_translations\n'
              'and translate what is new in Qt Linguist.')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
