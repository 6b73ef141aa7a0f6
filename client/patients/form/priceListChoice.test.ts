import { describe, expect, it } from 'vitest';
import { priceListChoices, priceListHint } from './priceListChoice';

const lists = [
  { id: 'standard', name: 'Standard', branchIds: ['k', 'm'] },
  { id: 'insurance', name: 'Insurance', branchIds: ['k'] },
];
const mansour = { id: 'm', name: 'Al-Mansour' };

describe('price list field', () => {
  it.each([
    ['the branch’s lists', 'k', '', ['standard', 'insurance']],
    ['another branch’s lists', 'm', '', ['standard']],
    ['the current list although the branch does not offer it', 'm', 'insurance', ['standard', 'insurance']],
    ['no lists without a branch', '', '', []],
  ])('offers %s', (_, branchId, currentId, expected) => {
    expect(priceListChoices(lists, branchId, currentId).map((list) => list.id)).toEqual(expected);
  });

  it.each([
    ['the branch’s lists', mansour, 'standard', { key: 'patientForm.priceList.hint', branch: 'Al-Mansour' }],
    ['the branch default', mansour, '', { key: 'patientForm.priceList.hint', branch: 'Al-Mansour' }],
    ['a list the branch does not offer', mansour, 'insurance', { key: 'patientForm.priceList.notOffered', branch: 'Al-Mansour' }],
    ['no branch', null, 'insurance', { key: 'patientForm.priceList.hintNoBranch' }],
  ])('hints at %s', (_, branch, chosen, expected) => {
    expect(priceListHint(lists, branch, chosen)).toEqual(expected);
  });
});
