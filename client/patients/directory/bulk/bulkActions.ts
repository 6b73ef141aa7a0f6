import type { Granted } from '../../../foundation/shell/access/accessLevel';
import { hasAnyOf } from '../../../foundation/shell/access/accessLevel';
import type { DirectoryList } from '../directoryTypes';

export interface BulkActions {
  readonly tags: boolean;
  readonly recall: boolean;
  readonly practitioner: boolean;
  readonly disable: boolean;
  readonly enable: boolean;
  readonly delete: boolean;
  readonly approve: boolean;
}

/** The bulk actions a user may take on a list; moving to the recycle bin also needs the clinic to allow deleting. */
export function availableBulkActions(granted: Granted, list: DirectoryList, allowDelete: boolean): BulkActions {
  const edit = hasAnyOf(granted, ['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT']);
  return {
    tags: edit,
    recall: edit,
    practitioner: edit,
    disable: edit && list !== 'disabled',
    enable: edit && list === 'disabled',
    delete: allowDelete && hasAnyOf(granted, 'DELETE_PATIENTS_DETAILS'),
    approve: list === 'pending' && hasAnyOf(granted, 'CONFIRM_PATIENT_DETAILS'),
  };
}
