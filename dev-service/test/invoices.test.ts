import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { codeOf, startHarness, type GqlError, type Harness } from './harness.js';
import { signedIn } from './signedIn.js';

// What the command palette asks.
const FIND = `query FindInvoiceByNumber($search: String!) {
  invoices(filter: { search: $search }, page: { page: 1, pageSize: 5 }) {
    items { id displayNumber patient { id displayName } }
    total
  }
}`;

const INVOICES = `query Invoices($filter: InvoiceFilter, $page: PageInput) {
  invoices(filter: $filter, page: $page) { items { displayNumber } total page pageSize }
}`;

type FindAnswer = {
  data: { invoices: { items: { id: string; displayNumber: string; patient: { id: string; displayName: string } }[]; total: number } } | null;
  errors?: GqlError[];
};

let h: Harness;
const tokens: Record<string, string> = {};
beforeAll(async () => {
  h = await startHarness();
  for (const user of ['owner', 'reception', 'dentist', 'assistant', 'trainee']) tokens[user] = await signedIn(h, user);
});
afterAll(() => h.close());

async function find(search: string, user = 'owner') {
  const answer = (await h.gql(FIND, { search }, tokens[user])) as FindAnswer;
  expect(answer.errors).toBeUndefined();
  return answer.data!.invoices;
}

async function numbersSeenBy(user: string): Promise<string[]> {
  const answer = (await h.gql(INVOICES, { page: { pageSize: 200 } }, tokens[user])) as {
    data: { invoices: { items: { displayNumber: string }[] } };
  };
  return answer.data.invoices.items.map((item) => item.displayNumber);
}

describe('invoice search', () => {
  it.each(['INV-1003', 'inv-1003', 'Inv 1003', '1003', ' ١٠٠٣ '])('finds INV-1003 from %j', async (search) => {
    const { items } = await find(search);
    expect(items[0]).toMatchObject({ displayNumber: 'INV-1003', patient: { id: 'patient-002', displayName: 'فاطمة العبيدي' } });
  });

  it.each([
    ['numbers that begin with the digits, newest first', 'INV-100', ['INV-1009', 'INV-1008', 'INV-1007', 'INV-1006', 'INV-1005'], 9],
    ['the bare prefix: every invoice', 'inv', ['INV-1012', 'INV-1011', 'INV-1010', 'INV-1009', 'INV-1008'], 12],
    ['the patient name, folded', 'أحمد', ['INV-1008', 'INV-1001'], 2],
    ['the patient name in Latin letters', 'john MILLER', ['INV-1009'], 1],
    ['a number no invoice has', 'INV-2', [], 0],
  ])('matches %s', async (_, search, numbers, total) => {
    const answer = await find(search);
    expect(answer.items.map((item) => item.displayNumber)).toEqual(numbers);
    expect(answer.total).toBe(total);
  });
  it('puts the invoice with exactly the typed number before the longer numbers that begin with it', async () => {
    const { db } = h.server.services;
    db.prepare(
      `INSERT INTO invoices (id, company_id, branch_id, patient_id, number, issued_at, created_by, created_at)
       VALUES ('invoice-10', 'company-demo', 'branch-karrada', 'patient-004', 10, ?, 'user-owner', ?)`,
    ).run('2025-01-05T09:00:00.000Z', '2025-01-05T09:00:00.000Z');
    try {
      const { items, total } = await find('inv-10');
      expect(items.map((item) => item.displayNumber)).toEqual(['INV-10', 'INV-1012', 'INV-1011', 'INV-1010', 'INV-1009']);
      expect(total).toBe(13);
    } finally {
      db.prepare("DELETE FROM invoices WHERE id = 'invoice-10'").run();
    }
  });
});

describe('who sees which invoices', () => {
  const every = Array.from({ length: 12 }, (_, index) => `INV-${1012 - index}`);

  it.each([
    ['the owner: every invoice', 'owner', every],
    ['reception: those of Karrada, their only branch', 'reception', ['INV-1012', 'INV-1010', 'INV-1008', 'INV-1006', 'INV-1003', 'INV-1001']],
    ['a dentist with only the created-only permission: those they created', 'dentist', ['INV-1007', 'INV-1004', 'INV-1002']],
  ])('%s', async (_, user, numbers) => {
    expect(await numbersSeenBy(user)).toEqual(numbers);
  });

  it('refuses users without an invoice permission and checks the page', async () => {
    for (const user of ['assistant', 'trainee']) expect(codeOf(await h.gql(FIND, { search: 'inv' }, tokens[user]))).toBe('FORBIDDEN');
    expect(codeOf(await h.gql(INVOICES, { page: { pageSize: 201 } }, tokens.owner))).toBe('VALIDATION');
  });
});
