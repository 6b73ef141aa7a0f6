import { expect, it } from 'vitest';
import { validateRecordSearch } from './recordSearch';

it.each([
  [{}, {}],
  [{ tab: 'family', record: 'op-1', appointmentId: 'appt-2' }, { tab: 'family', record: 'op-1', appointmentId: 'appt-2' }],
  // A hand-typed numeric id arrives as a number and still names the record.
  [{ record: 42 }, { record: '42' }],
  [{ tab: '' }, {}],
  [{ chartFilter: 'PLANNED' }, { chartFilter: 'PLANNED' }],
  [{ chartFilter: 'planned' }, {}],
  [{ rejected: true }, { rejected: true }],
  [{ rejected: false }, {}],
  [{ rejected: 'yes' }, {}],
])('reads %o as %o', (address, search) => {
  expect(validateRecordSearch(address)).toEqual(search);
});
