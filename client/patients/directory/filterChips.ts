import type { TranslationValues } from '../../foundation/i18n/translator';
import type { DirectorySearch } from './directoryTypes';

// The active filters as removable chips.

export interface FilterChip {
  readonly key: string;
  /** The chip's text: a catalogue key and its values, or text as it is (a branch or tag name). */
  readonly message: { readonly key: string; readonly values?: TranslationValues } | { readonly text: string };
  /** The change that removes it. */
  readonly remove: Partial<DirectorySearch>;
}

export interface ChipNames {
  readonly branches: readonly { readonly id: string; readonly name: string }[];
  /** The clinic's tags; null while they are not loaded. */
  readonly tags: readonly { readonly id: string; readonly name: string }[] | null;
}

const P = 'patients.directory';

/** What "Clear all" removes: every filter, but not the list, the sort or the search text. */
export const CLEAR_ALL: Partial<DirectorySearch> = {
  quick: undefined,
  branch: undefined,
  gender: undefined,
  tags: undefined,
  temporary: undefined,
  practitioner: undefined,
  referral: undefined,
  createdFrom: undefined,
  createdTo: undefined,
  birthday: undefined,
};

export function filterChips(search: DirectorySearch, names: ChipNames): FilterChip[] {
  const chips: FilterChip[] = [];
  if (search.quick) chips.push({ key: 'quick', message: { key: `${P}.quick.${search.quick}` }, remove: { quick: undefined } });
  if (search.branch) {
    const branch = names.branches.find((one) => one.id === search.branch);
    chips.push({
      key: 'branch',
      message: branch ? { key: `${P}.chips.branch`, values: { branch: branch.name } } : { key: `${P}.chips.allBranches` },
      remove: { branch: undefined },
    });
  }
  if (search.gender) chips.push({ key: 'gender', message: { key: `${P}.gender.${search.gender}` }, remove: { gender: undefined } });
  if (search.tags) {
    const chosen = search.tags;
    const named = chosen.map((id) => names.tags?.find((tag) => tag.id === id));
    if (named.every((tag) => tag !== undefined)) {
      for (const tag of named) {
        const rest = chosen.filter((id) => id !== tag.id);
        chips.push({ key: `tag-${tag.id}`, message: { text: tag.name }, remove: { tags: rest.length > 0 ? rest : undefined } });
      }
    } else {
      chips.push({ key: 'tags', message: { key: `${P}.chips.tagCount`, values: { count: chosen.length } }, remove: { tags: undefined } });
    }
  }
  if (search.temporary) chips.push({ key: 'temporary', message: { key: `${P}.chips.temporary` }, remove: { temporary: undefined } });
  if (search.practitioner) {
    chips.push({ key: 'practitioner', message: { key: `${P}.chips.practitioner` }, remove: { practitioner: undefined } });
  }
  if (search.referral) chips.push({ key: 'referral', message: { key: `${P}.chips.referral` }, remove: { referral: undefined } });
  if (search.createdFrom || search.createdTo) {
    chips.push({ key: 'created', message: { key: `${P}.chips.created` }, remove: { createdFrom: undefined, createdTo: undefined } });
  }
  if (search.birthday) {
    chips.push({ key: 'birthday', message: { key: `${P}.chips.birthday.${search.birthday}` }, remove: { birthday: undefined } });
  }
  return chips;
}
