import { describe, expect, it } from 'vitest';
import { csvCell, csvDocument } from './csv';

describe('CSV cells', () => {
  it.each([
    ['plain text', 'Ali Hassan', 'Ali Hassan'],
    ['empty', '', ''],
    ['Arabic', 'علي حسن', 'علي حسن'],
    ['a formula', '=HYPERLINK("x")', `"'=HYPERLINK(""x"")"`],
    ['a formula holding a comma', '=SUM(A1,B1)', `"'=SUM(A1,B1)"`],
    ['a plus sign', '+9647701234567', "'+9647701234567"],
    ['a hyphen-minus', '-5', "'-5"],
    ['an at sign', '@cmd', "'@cmd"],
    ['a leading tab', '\tx', "'\tx"],
    ['a leading carriage return', '\rx', `"'\rx"`],
    ['a comma', 'Hassan, Ali', '"Hassan, Ali"'],
    ['a quote', 'Ali "Abu Hassan"', '"Ali ""Abu Hassan"""'],
    ['a line break', 'first\nsecond', '"first\nsecond"'],
    ['a sign inside the text', 'a=b', 'a=b'],
  ])('%s', (_case, value, expected) => {
    expect(csvCell(value)).toBe(expected);
  });
});

describe('CSV document', () => {
  it('starts with a byte-order mark and ends every row, the last too, with CR LF', () => {
    expect(csvDocument([['File', 'Name'], ['12', 'Ali, H']])).toBe('\ufeffFile,Name\r\n12,"Ali, H"\r\n');
  });
});
