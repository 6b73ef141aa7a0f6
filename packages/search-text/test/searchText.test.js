import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { normalizeForSearch, searchWords } from '../index.js';

describe('normalizeForSearch', () => {
  for (const [name, input, expected] of [
    ['Latin case', 'Omar SALEH', 'omar saleh'],
    ['compatibility forms (full-width, ligature)', 'ＡＢＣ ﬁle', 'abc file'],
    ['Arabic presentation forms', 'ﻣﺤﻤﺪ', 'محمد'],
    ['vowel marks, superscript alef and tatweel', 'مُحَمَّـــد هٰذا', 'محمد هذا'],
    ['alef forms', 'آمنة أحمد إيمان ٱلسلام', 'امنه احمد ايمان السلام'],
    ['taa marbuta, alef maqsura, hamza seats', 'فاطمة مصطفى مؤمن هيئة', 'فاطمه مصطفي مومن هييه'],
    ['Arabic-Indic and extended digits', '٠٧٧٠ ۱۲۳', '0770 123'],
    ['text already plain', 'inv-42', 'inv-42'],
  ]) {
    it(name, () => assert.equal(normalizeForSearch(input), expected));
  }
});

describe('searchWords', () => {
  for (const [name, input, expected] of [
    ['blank or missing text', '  \t ', []],
    ['null', null, []],
    ['undefined', undefined, []],
    ['words split on runs of white space, each folded', ' أحمد\tSALEH\n ٠٧٧٠ ', ['احمد', 'saleh', '0770']],
  ]) {
    it(name, () => assert.deepEqual(searchWords(input), expected));
  }
});
