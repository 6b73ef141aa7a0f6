/**
 * Why two patient records may be the same person. The directory's list of duplicate groups and the check made while
 * registering a patient share these reasons and their order; the list matches strictly (it proposes merges), the
 * check leniently (it only warns before a second record is made).
 */
export type DuplicateMatch = 'PHONE' | 'NATIONAL_ID' | 'NAME';

/** The reasons in the order they are shown and tried. */
export const MATCH_ORDER: readonly DuplicateMatch[] = ['PHONE', 'NATIONAL_ID', 'NAME'];
