import { InMemoryCache } from '@apollo/client';
import { parse } from 'graphql';
import { describe, expect, it } from 'vitest';
import { typePolicies } from './typePolicies';

const newCache = () => new InMemoryCache({ typePolicies });

describe('type policies', () => {
  it('merges a new Me into the cached one field by field', () => {
    const cache = newCache();
    cache.writeQuery({
      query: parse('{ me { companyId permissions } }'),
      data: { me: { __typename: 'Me', companyId: 'c1', permissions: ['VIEW_PATIENTS'] } },
    });
    cache.writeQuery({
      query: parse('{ me { analyticsVisible } }'),
      data: { me: { __typename: 'Me', analyticsVisible: true } },
    });
    expect(cache.readQuery({ query: parse('{ me { companyId permissions analyticsVisible } }') })).toEqual({
      me: { __typename: 'Me', companyId: 'c1', permissions: ['VIEW_PATIENTS'], analyticsVisible: true },
    });
  });

  it("replaces a branch calendar's doctors but keeps what it knew of each doctor still listed", () => {
    const cache = newCache();
    const doctor = (id: string, extra: Record<string, unknown>) => ({
      __typename: 'CalendarDoctor',
      user: { __typename: 'User', id },
      ...extra,
    });
    cache.writeQuery({
      query: parse('{ branchCalendar(branchId: "b1") { branchId doctors { user { id } colour hours } } }'),
      data: {
        branchCalendar: {
          __typename: 'BranchCalendar',
          branchId: 'b1',
          doctors: [doctor('u1', { colour: 'red', hours: '09:00-17:00' }), doctor('u2', { colour: 'blue', hours: '10:00-14:00' })],
        },
      },
    });
    cache.writeQuery({
      query: parse('{ branchCalendar(branchId: "b1") { branchId doctors { user { id } colour } } }'),
      data: { branchCalendar: { __typename: 'BranchCalendar', branchId: 'b1', doctors: [doctor('u1', { colour: 'green' })] } },
    });

    const read = cache.readQuery<{ branchCalendar: { doctors: unknown[] } }>({
      query: parse('{ branchCalendar(branchId: "b1") { branchId doctors { user { id } colour hours } } }'),
    });
    expect(read?.branchCalendar.doctors).toEqual([doctor('u1', { colour: 'green', hours: '09:00-17:00' })]);
    expect(cache.identify({ __typename: 'BranchCalendar', branchId: 'b1' })).toBe('BranchCalendar:{"branchId":"b1"}');
  });

  it.each([
    [{ __typename: 'PatientChart', patientId: 'p1' }, 'PatientChart:{"patientId":"p1"}'],
    [{ __typename: 'PatientMedical', patientId: 'p1' }, 'PatientMedical:{"patientId":"p1"}'],
    [{ __typename: 'PatientSummary', patientId: 'p1' }, 'PatientSummary:{"patientId":"p1"}'],
    [{ __typename: 'ToothHistory', patientId: 'p1', tooth: 36 }, 'ToothHistory:{"patientId":"p1","tooth":36}'],
    [{ __typename: 'BranchPriceLists', branchId: 'b2' }, 'BranchPriceLists:{"branchId":"b2"}'],
    [{ __typename: 'Patient', id: 'p1' }, 'Patient:p1'],
    [{ __typename: 'CompanySettings', id: 'ignored' }, undefined],
  ])('identifies %j as %s', (object, id) => {
    expect(newCache().identify(object)).toBe(id);
  });
});
