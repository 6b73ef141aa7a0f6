// CSV as spreadsheets read it: a byte-order mark so they take UTF-8, CR LF after every row, and cells that would
// start a formula made inert.

const BYTE_ORDER_MARK = '\ufeff';
const ROW_END = '\r\n';

/** Starts that a spreadsheet would read as a formula (or that hide one after a control character). */
const FORMULA_START = /^[=+\-@\t\r]/;
const NEEDS_QUOTES = /[",\r\n]/;

/** One cell: a leading apostrophe before a formula-like start, then quoted (inner quotes doubled) when needed. */
export function csvCell(value: string): string {
  const guarded = FORMULA_START.test(value) ? `'${value}` : value;
  return NEEDS_QUOTES.test(guarded) ? `"${guarded.replace(/"/g, '""')}"` : guarded;
}

/** The whole file: the byte-order mark, then every row, each ended by CR LF. */
export function csvDocument(rows: readonly (readonly string[])[]): string {
  return BYTE_ORDER_MARK + rows.map((row) => row.map(csvCell).join(',') + ROW_END).join('');
}
