import { describe, expect, it } from 'vitest';
import { cleanDateText, formatDayText, readDateText, regroupDateText } from './dateText';

describe('reading a typed date', () => {
  it.each([
    ['31/12/2024', '2024-12-31'],
    ['٣١/١٢/٢٠٢٤', '2024-12-31'],
    ['۳۱/۱۲/۲۰۲۴', '2024-12-31'],
    ['31122024', '2024-12-31'],
    ['٣١١٢٢٠٢٤', '2024-12-31'],
    ['5/3/2024', '2024-03-05'],
    ['05-03-2024', '2024-03-05'],
    ['5.3.2024', '2024-03-05'],
    ['5 3 2024', '2024-03-05'],
    ['5\\3\\2024', '2024-03-05'],
    ['5\u066b3\u060c2024', '2024-03-05'],
    ['\u200f31\u200e/\u061c12//2024 ', '2024-12-31'],
    ['29/02/2024', '2024-02-29'],
    ['29/02/2000', '2000-02-29'],
    ['01/01/1000', '1000-01-01'],
  ])('%j is %s', (text, day) => {
    expect(readDateText(text)).toEqual({ day });
  });

  it.each([
    '',
    '31/02/2024',
    '29/02/2023',
    '29/02/1900',
    '31/04/2024',
    '00/01/2024',
    '12/13/2024',
    '12/00/2024',
    '01/01/0999',
    '1/1/24',
    '3112024',
    '311220245',
    '2024/12/31',
    '123/1/2024',
  ])('refuses %j as FORMAT', (text) => {
    expect(readDateText(text)).toEqual({ error: 'FORMAT' });
  });

  it.each([
    ['01/01/2024', { min: '2024-01-01', max: '2024-12-31' }, { day: '2024-01-01' }],
    ['31/12/2024', { min: '2024-01-01', max: '2024-12-31' }, { day: '2024-12-31' }],
    ['31/12/2023', { min: '2024-01-01' }, { error: 'TOO_EARLY', bound: '2024-01-01' }],
    ['01/01/2025', { max: '2024-12-31' }, { error: 'TOO_LATE', bound: '2024-12-31' }],
    ['31/02/2025', { max: '2024-12-31' }, { error: 'FORMAT' }],
  ])('%j within %j is %j', (text, bounds, result) => {
    expect(readDateText(text, bounds)).toEqual(result);
  });
});

describe('typing a date', () => {
  it.each([
    ['3', true, '3'],
    ['31', true, '31/'],
    ['31', false, '31'],
    ['311', true, '31/1'],
    ['31/12', true, '31/12/'],
    ['31122024', true, '31/12/2024'],
    ['31/12/20245', true, '31/12/2024'],
    ['5/', true, '5/'],
    ['5/3/2024', true, '5/3/2024'],
    ['/5', true, '5'],
    ['5//', true, '5/'],
    ['5--3', true, '5/3'],
    ['٣١١٢', true, '31/12/'],
    ['ab31c', true, '31/'],
    ['31/12/2024/7', true, '31/12/2024'],
  ])('%j (growing: %s) shows %j', (typed, growing, shown) => {
    expect(regroupDateText(typed, growing)).toBe(shown);
  });

  it('never shows more than ten characters', () => {
    expect(regroupDateText('1234567890123456', true)).toBe('12/34/5678');
  });

  it('cleans separators, marks and other characters', () => {
    expect(cleanDateText('\u200e٠٥ .-3x/2024')).toBe('05/3/2024');
  });

  it('shows a day as DD/MM/YYYY', () => {
    expect(formatDayText('2024-03-05')).toBe('05/03/2024');
  });
});
