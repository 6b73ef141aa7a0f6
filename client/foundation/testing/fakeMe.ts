import type { Me } from '../session/routing/loadMe';

/** A named record whose Arabic name a test may leave out (it is then absent, as when the clinic gave none). */
type ArabicOptional<T extends { nameAr: string | null }> = Omit<T, 'nameAr'> & { readonly nameAr?: string | null };

type MeOverrides = Partial<Omit<Me, 'user' | 'company' | 'group' | 'branches' | 'previewGroup'>> & {
  readonly user?: Partial<Me['user']>;
  readonly company?: Partial<Me['company']>;
  readonly group?: Partial<Me['group']>;
  readonly branches?: readonly ArabicOptional<Me['branches'][number]>[];
  readonly previewGroup?: ArabicOptional<NonNullable<Me['previewGroup']>> | null;
};

/** A signed-in answer for tests: a receptionist of a two-branch clinic, changed where a test needs it. */
export function fakeMe({ user, company, group, branches, previewGroup, ...rest }: MeOverrides = {}): Me {
  return {
    
    companyId: company?.id ?? 'company-1',
    user: {
      id: 'user-1', name: 'Omar Saleh', nameAr: null, username: 'omar', email: null, isOwner: false,
      hideAnalytics: false, ...user,
    },
    company: {
      id: 'company-1', name: 'Test Dental', loginName: 'test', currency: 'USD',
      timeZone: 'Asia/Baghdad', brandColor: null, brandTextColor: null, ...company,
    },
    group: { id: 'group-1', name: 'Reception', nameAr: null, hideDashboardDates: false, ...group },
    permissions: ['VIEW_PATIENTS_DETAILS', 'VIEW_APPOINTMENTS'],
    branches: (branches ?? [
      { id: 'branch-a', name: 'Karrada' },
      { id: 'branch-b', name: 'Al-Mansour' },
    ]).map((branch) => ({ nameAr: null, ...branch })),
    previewGroup: previewGroup ? { nameAr: null, ...previewGroup } : null,
    analyticsVisible: false,
    messagingAvailable: true,
    ...rest,
  };
}
