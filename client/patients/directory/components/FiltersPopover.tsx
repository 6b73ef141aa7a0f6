import * as Popover from '@radix-ui/react-popover';
import { useId } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { ShellBranch } from '../../../foundation/shell/context/shellContext';
import { branchChange, popoverFilterCount, tagChange } from '../directoryChanges';
import { GENDERS, type DirectorySearch } from '../directoryTypes';

export interface TagOption {
  readonly id: string;
  readonly name: string;
  readonly color: string;
}

export interface FiltersPopoverProps {
  readonly search: DirectorySearch;
  readonly branches: readonly ShellBranch[];
  readonly currentBranchId: string | null;
  readonly tags: readonly TagOption[] | null;
  readonly tagsFailed: boolean;
  readonly onChange: (change: Partial<DirectorySearch>) => void;
}

const ALL = 'all';

/** Branch, gender, tags and temporary patients. */
export function FiltersPopover({ search, branches, currentBranchId, tags, tagsFailed, onChange }: FiltersPopoverProps) {
  const { t, dir } = useLocale();
  const id = useId();
  const count = popoverFilterCount(search);
  const branchValue = search.branch ?? currentBranchId ?? ALL;
  const chosenTags = search.tags ?? [];
  const tagOrder = (tags ?? []).map((tag) => tag.id);

  return (
    <Popover.Root>
      <Popover.Trigger className="directory-button">
        {count > 0 ? t('patients.directory.filters.buttonCount', { count }) : t('patients.directory.filters.button')}
      </Popover.Trigger>
      <Popover.Portal>
        <Popover.Content className="directory-filters" dir={dir} align="start" sideOffset={6} aria-label={t('patients.directory.filters.title')}>
          {branches.length > 1 && (
            <label className="directory-filters__field">
              <span>{t('patients.directory.filters.branch')}</span>
              <select value={branchValue} onChange={(event) => onChange(branchChange(event.target.value, currentBranchId))}>
                {branches.map((branch) => (
                  <option key={branch.id} value={branch.id}>
                    {branch.name}
                  </option>
                ))}
                <option value={ALL}>{t('patients.directory.filters.allBranches')}</option>
              </select>
            </label>
          )}
          <fieldset className="directory-filters__field">
            <legend>{t('patients.directory.filters.gender')}</legend>
            {([undefined, ...GENDERS] as const).map((gender) => (
              <label key={gender ?? 'any'} className="directory-filters__choice">
                <input
                  type="radio"
                  name={`${id}-gender`}
                  checked={search.gender === gender}
                  onChange={() => onChange({ gender })}
                />
                {gender ? t(`patients.directory.gender.${gender}`) : t('patients.directory.filters.anyGender')}
              </label>
            ))}
          </fieldset>
          <fieldset className="directory-filters__field">
            <legend>{t('patients.directory.filters.tags')}</legend>
            {tagsFailed && <p className="directory-filters__note">{t('patients.directory.filters.tagsFailed')}</p>}
            {tags?.length === 0 && <p className="directory-filters__note">{t('patients.directory.filters.noTags')}</p>}
            {tags?.map((tag) => (
              <label key={tag.id} className="directory-filters__choice">
                <input type="checkbox" checked={chosenTags.includes(tag.id)} onChange={() => onChange(tagChange(tag.id, chosenTags, tagOrder))} />
                <span className="directory-tag__dot" style={{ backgroundColor: tag.color }} aria-hidden="true" />
                <span dir="auto">{tag.name}</span>
              </label>
            ))}
          </fieldset>
          <label className="directory-filters__choice">
            <input
              type="checkbox"
              checked={search.temporary === true}
              onChange={(event) => onChange({ temporary: event.target.checked ? true : undefined })}
            />
            {t('patients.directory.filters.temporary')}
          </label>
          <button
            type="button"
            className="directory-button"
            disabled={count === 0}
            onClick={() => onChange({ branch: undefined, gender: undefined, tags: undefined, temporary: undefined })}
          >
            {t('patients.directory.filters.clear')}
          </button>
        </Popover.Content>
      </Popover.Portal>
    </Popover.Root>
  );
}
