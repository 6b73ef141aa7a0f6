import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { FakeClinic, patient, renderWithClinic } from '../../picker/testing/renderWithClinic';
import { ExportButton } from './ExportButton';

const saved = vi.hoisted(() => [] as { content: Blob; fileName: string }[]);
vi.mock('../../../foundation/hooks/saveFile', () => ({
  saveFile: (content: Blob, fileName: string) => saved.push({ content, fileName }),
}));

const ROWS = [
  patient('p-1', {
    fileNumber: 12, firstName: 'علي', lastName: 'حسن', firstNameEn: '=HYPERLINK("http://x")', lastNameEn: 'Hassan, Jr', phone1: '+9647701234567',
    phone2: null, email: 'ali@example.com', gender: 'MALE', birthDate: '1990-05-04', nationalId: null, nextAppointmentAt: null,
    dueDate: '2027-01-15', createdAt: '2026-03-01T21:30:00Z', lastAppointmentAt: null,
    practitioner: { id: 'user-dr', name: 'Dr. Huda' }, tags: [{ id: 't1', name: 'VIP' }, { id: 't2', name: 'Ortho' }],
  }),
  patient('p-2', {
    fileNumber: 0, firstNameEn: 'Sara', lastNameEn: 'Line\nbreak', phone1: null, phone2: null, email: null, gender: null, birthDate: null,
    nationalId: null, nextAppointmentAt: null, dueDate: null, practitioner: null,
  }),
];

function clinic(total = ROWS.length) {
  return new FakeClinic({ patients: () => ({ items: ROWS, total, page: 1, pageSize: 200 }) });
}

const download = ['VIEW_PATIENTS_DETAILS', 'VIEW_DOWNLOAD'];
const filter = { branchId: 'branch-a', search: 'ali' };
const sort = { field: 'NAME', direction: 'ASC' } as const;

beforeEach(() => {
  saved.length = 0;
  // Late evening in UTC is already the next day in the clinic's zone (UTC+3).
  vi.useFakeTimers({ toFake: ['Date'], now: new Date('2026-12-16T22:30:00Z') });
});

afterEach(() => vi.useRealTimers());

describe('CSV export', () => {
  it('is offered only to users who may download', async () => {
    renderWithClinic(clinic(), <><h1>Patients</h1><ExportButton filter={filter} sort={sort} /></>);
    await screen.findByRole('heading', { name: 'Patients' });
    expect(screen.queryByRole('button')).toBeNull();
  });

  it('writes the filtered patients with labelled columns, guarded cells and the clinic’s day in the name', async () => {
    const user = userEvent.setup();
    const service = clinic();
    renderWithClinic(service, <ExportButton filter={filter} sort={sort} />, { me: fakeMe({ permissions: download }) });
    await user.click(await screen.findByRole('button', { name: 'Export CSV' }));
    await waitFor(() => expect(saved).toHaveLength(1));
    const [file] = saved;
    expect(file?.fileName).toBe('patients-2026-12-17.csv');
    expect(file?.content.type).toBe('text/csv;charset=utf-8');
    const bytes = new Uint8Array(await file!.content.arrayBuffer());
    expect([...bytes.slice(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    const text = new TextDecoder().decode(bytes.slice(3));
    expect(text.split('\r\n')).toEqual([
      'File number,First name,Last name,First name (English),Last name (English),Phone,Second phone,Email,Gender,Date of birth,ID number,Branch,Practitioner,Tags,Registered,Last visit,Next visit,Recall date',
      `12,علي,حسن,"'=HYPERLINK(""http://x"")","Hassan, Jr",'+9647701234567,,ali@example.com,Male,"May 4, 1990",,Karrada,Dr. Huda,VIP; Ortho,"Mar 2, 2026",,,"Jan 15, 2027"`,
      ',,,Sara,"Line\nbreak",,,,,,,Karrada,,,"Jan 5, 2026",,,',
      '',
    ]);
    expect(service.sent('PatientsExport').map((request) => request.variables)).toEqual([{ filter, sort, page: { page: 1, pageSize: 200 } }]);
    await screen.findByText('2 patients exported.');
  });

  it('warns when the filter matched more patients than one export holds', async () => {
    const user = userEvent.setup();
    renderWithClinic(clinic(12_000), <ExportButton filter={filter} sort={sort} />, { me: fakeMe({ permissions: download }) });
    await user.click(await screen.findByRole('button', { name: 'Export CSV' }));
    await screen.findByText('Only the first 5,000 patients were exported. Narrow your filter to export the rest.');
  });

  it('stops with the failure’s message and saves nothing', async () => {
    const user = userEvent.setup();
    const service = clinic();
    service.failing.set('PatientsExport', 'INTERNAL');
    renderWithClinic(service, <ExportButton filter={filter} sort={sort} />, { me: fakeMe({ permissions: download }) });
    await user.click(await screen.findByRole('button', { name: 'Export CSV' }));
    await screen.findByText('The export stopped.');
    expect(saved).toEqual([]);
    expect(screen.getByRole('button', { name: 'Export CSV' })).toHaveProperty('disabled', false);
  });
});
