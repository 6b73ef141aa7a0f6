import { parse, TYPE, type MessageFormatElement } from '@formatjs/icu-messageformat-parser';
import { describe, expect, it } from 'vitest';
import { mergeCatalogueParts, type Catalogue } from './catalogue';
import { currentCatalogues } from './catalogues';

function flatten(catalogue: Catalogue, prefix = ''): Map<string, string> {
  const result = new Map<string, string>();
  for (const [key, value] of Object.entries(catalogue)) {
    const path = prefix ? `${prefix}.${key}` : key;
    if (typeof value === 'string') result.set(path, value);
    else for (const [inner, text] of flatten(value, path)) result.set(inner, text);
  }
  return result;
}

function placeholders(message: string): string[] {
  const names = new Set<string>();
  const walk = (elements: MessageFormatElement[]): void => {
    for (const element of elements) {
      if (element.type !== TYPE.literal && element.type !== TYPE.pound && 'value' in element) names.add(String(element.value));
      if (element.type === TYPE.plural || element.type === TYPE.select) {
        for (const option of Object.values(element.options)) walk(option.value);
      }
      if (element.type === TYPE.tag) walk(element.children);
    }
  };
  walk(parse(message));
  return [...names].sort();
}

/** What differs between two catalogues: keys only one side has, and messages whose placeholders differ. */
function parityProblems(english: Catalogue, arabic: Catalogue): string[] {
  const en = flatten(english);
  const ar = flatten(arabic);
  const problems: string[] = [];
  for (const key of en.keys()) if (!ar.has(key)) problems.push(`${key}: missing in Arabic`);
  for (const key of ar.keys()) if (!en.has(key)) problems.push(`${key}: missing in English`);
  for (const [key, text] of en) {
    const other = ar.get(key);
    if (other === undefined) continue;
    const [a, b] = [placeholders(text).join(','), placeholders(other).join(',')];
    if (a !== b) problems.push(`${key}: placeholders {${a}} in English, {${b}} in Arabic`);
  }
  return problems;
}

describe('catalogue parity', () => {
  it('has every key in both languages with the same placeholders', () => {
    expect(parityProblems(currentCatalogues().en, currentCatalogues().ar)).toEqual([]);
  });

  it('finds a key or a placeholder missing on one side', () => {
    const english = { common: { a: 'Hi {name}', b: 'B', c: '{count, plural, one {# day} other {# days}}' } };
    const arabic = { common: { a: 'مرحبًا', c: '{count, plural, other {# يوم}}', d: 'د' } };
    expect(parityProblems(english, arabic)).toEqual([
      'common.b: missing in Arabic',
      'common.d: missing in English',
      'common.a: placeholders {name} in English, {} in Arabic',
    ]);
  });
});

describe('merging catalogue parts', () => {
  it('merges parts that share a namespace', () => {
    expect(mergeCatalogueParts([{ shell: { a: 'A' } }, { shell: { b: { c: 'C' } } }])).toEqual({ shell: { a: 'A', b: { c: 'C' } } });
  });

  it.each([
    [[{ shell: { a: 'A' } }, { shell: { a: 'again' } }], 'The catalogue defines "shell.a" twice'],
    [[{ shell: { a: 'A' } }, { shell: { a: { b: 'B' } } }], 'The catalogue defines "shell.a" twice'],
    [[{ somewhere: { a: 'A' } }], 'Unknown catalogue namespace "somewhere"'],
  ])('refuses %j', (parts, message) => {
    expect(() => mergeCatalogueParts(parts)).toThrow(message);
  });
});
