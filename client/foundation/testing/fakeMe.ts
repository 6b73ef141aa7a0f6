import type { Me } from '../session/routing/loadMe';

type MeOverrides = Partial<Omit<Me, 'user' | 'company' | 'group'>> & {
  readonly user?: Partial<Me['user']>;
  readonly company?: Partial<Me['company']>;
  readonly group?: Partial<Me['group']>;
};

/** A signed-in answer for tests: a receptionist of a two-branch clinic, changed where a test needs it. */
export function fakeMe({ user, company, group, ...rest }: MeOverrides = {}): Me {
  return {
    
    companyId: company?.id ?? 'company-1',
    user: {
      id: 'user-1', name: 'Omar Saleh', username: 'omar', email: null, isOwner: false,
      hideAnalytics: false, ...user,
    },
    company: {
      id: 'company-1', name: 'Test Dental', loginName: 'test', currency: 'USD',
      timeZone: 'Asia/Baghdad', brandColor: null, brandTextColor: null, ...company,
    },
    group: { id: 'group-1', name: 'Reception', hideDashboardDates: false, ...group },
    permissions: ['VIEW_PATIENTS_DETAILS', 'VIEW_APPOINTMENTS'],
    branches: [
      { id: 'branch-a', name: 'Karrada' },
      { id: 'branch-b', name: 'Al-Mansour' },
    ],
    previewGroup: null,
    analyticsVisible: false,
    messagingAvailable: true,
    ...rest,
  };
}
