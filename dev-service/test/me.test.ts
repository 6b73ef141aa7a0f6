import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startHarness, type Harness } from './harness.js';
import { signedIn } from './signedIn.js';

// The names an Arabic session shows: the user's, the group's and the branches', each beside the plain name.
const ME_NAMES = `query Me { me { user { name nameAr } group { name nameAr } branches { id name nameAr } } }`;

interface Named {
  name: string;
  nameAr: string | null;
}
interface MeNames {
  me: { user: Named; group: Named; branches: (Named & { id: string })[] };
}

let h: Harness;
beforeAll(async () => {
  h = await startHarness();
});
afterAll(() => h.close());
beforeEach(async () => {
  await h.control('POST', 'reset');
});

describe('me in both languages', () => {
  it.each([
    [
      'owner',
      { name: 'Layla Haddad', nameAr: 'ليلى حداد' },
      { name: 'Owners', nameAr: 'المالكون' },
      [
        { id: 'branch-karrada', name: 'Karrada', nameAr: 'الكرادة' },
        { id: 'branch-mansour', name: 'Al-Mansour', nameAr: 'المنصور' },
      ],
    ],
    [
      'reception',
      { name: 'Omar Saleh', nameAr: 'عمر صالح' },
      { name: 'Reception', nameAr: 'الاستقبال' },
      [{ id: 'branch-karrada', name: 'Karrada', nameAr: 'الكرادة' }],
    ],
  ])('answers the Arabic names the clinic holds for %s', async (username, user, group, branches) => {
    const answer = await h.gql<MeNames>(ME_NAMES, {}, await signedIn(h, username));
    expect(answer.errors).toBeUndefined();
    expect(answer.data!.me).toEqual({ user, group, branches });
  });
});
