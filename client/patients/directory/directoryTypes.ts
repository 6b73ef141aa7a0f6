// The directory's shared shapes: the address parameters, what goes to the server, and the props of the pieces the
// directory screen hosts (bulk bar, list panels, export button).

export const DIRECTORY_LISTS = [
  'all',
  'mine',
  'disabled',
  'pending',
  'duplicates',
  'merges',
  'recalls',
  'groups',
  'remind',
] as const;
export type DirectoryList = (typeof DIRECTORY_LISTS)[number];

export const QUICK_FILTERS = ['new', 'birthdays', 'recalls'] as const;
export type QuickFilter = (typeof QUICK_FILTERS)[number];

export const DUE_RANGES = ['overdue', 'week', 'month'] as const;
export type DueRange = (typeof DUE_RANGES)[number];

export const GROUP_BYS = ['PRACTITIONER', 'REFERRAL', 'TAG'] as const;
export type DirectoryGroupBy = (typeof GROUP_BYS)[number];

export const GENDERS = ['FEMALE', 'MALE'] as const;
export type DirectoryGender = (typeof GENDERS)[number];

export const BIRTHDAY_RANGES = ['TODAY', 'WEEK', 'MONTH'] as const;
export type DirectoryBirthday = (typeof BIRTHDAY_RANGES)[number];

export const SORT_FIELDS = ['NAME', 'FILE_NUMBER', 'CREATED_AT', 'LAST_VISIT', 'NEXT_VISIT', 'DUE_DATE'] as const;
export type DirectorySortField = (typeof SORT_FIELDS)[number];

export const SORT_DIRECTIONS = ['ASC', 'DESC'] as const;
export type DirectorySortDirection = (typeof SORT_DIRECTIONS)[number];

export const DIRECTORY_PAGE_SIZES = [25, 50, 100] as const;
export type DirectoryPageSize = (typeof DIRECTORY_PAGE_SIZES)[number];

/** The directory's state as the address holds it. Every member is optional; absent means the default. */
export interface DirectorySearch {
  q?: string;
  /** A branch id, or `all` for every branch the user works in. */
  branch?: string;
  list?: DirectoryList;
  quick?: QuickFilter;
  tags?: string[];
  gender?: DirectoryGender;
  temporary?: true;
  practitioner?: string;
  referral?: string;
  /** The recall range of the `recalls` list (default `week`). */
  due?: DueRange;
  /** The grouping of the `groups` list (default `PRACTITIONER`). */
  groupBy?: DirectoryGroupBy;
  /** Recall list of the reminders work-list: ISO dates and ids. */
  dueFrom?: string;
  dueTo?: string;
  rule?: string;
  doctor?: string;
  /** Registration range as ISO timestamps with offset. */
  createdFrom?: string;
  createdTo?: string;
  birthday?: DirectoryBirthday;
  sort?: DirectorySortField;
  dir?: DirectorySortDirection;
  page?: number;
  size?: DirectoryPageSize;
}

/** The server's `PatientFilter` as the directory fills it. */
export interface DirectoryFilter {
  branchId?: string;
  search?: string;
  tagIds?: string[];
  gender?: DirectoryGender;
  temporary?: boolean;
  practitionerId?: string;
  referralSourceId?: string;
  status?: 'DISABLED' | 'PENDING';
  dueFrom?: string;
  dueTo?: string;
  createdFrom?: string;
  createdTo?: string;
  birthday?: DirectoryBirthday;
}

/** The server's `PatientSort`. */
export interface DirectorySort {
  field: DirectorySortField;
  direction: DirectorySortDirection;
}

/** The bar of bulk actions shown above the table while rows are selected. */
export interface BulkBarProps {
  selectedIds: string[];
  list: DirectoryList;
  /** After a bulk change succeeded: the screen clears the selection (lists are refetched by the bar). */
  onDone(): void;
}

/** A panel that replaces the table for the `duplicates`, `merges` and `groups` lists. */
export interface PanelProps {
  search: DirectorySearch;
  /** The list's branch: null for all the user's branches. */
  branchId: string | null;
  /** Merged into the address like every other change of the screen. */
  onChange(change: Partial<DirectorySearch>): void;
}

/** The "Export CSV" button: runs the screen's current filter and sort. */
export interface ExportButtonProps {
  filter: DirectoryFilter;
  sort: DirectorySort;
}
