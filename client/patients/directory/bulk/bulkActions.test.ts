import { describe, expect, it } from 'vitest';
import { grantedFrom } from '../../../foundation/shell/access/accessLevel';
import type { DirectoryList } from '../directoryTypes';
import { availableBulkActions, type BulkActions } from './bulkActions';
import { bulkFailureKey } from './bulkChange';

const shown = (actions: BulkActions) => Object.entries(actions).filter(([, on]) => on).map(([name]) => name);

describe('available bulk actions', () => {
  it.each<[string, string[], DirectoryList, boolean, string[]]>([
    ['an editor', ['EDIT_PATIENTS_DETAILS'], 'all', false, ['tags', 'recall', 'practitioner', 'disable']],
    ['an editor of single records', ['EDIT_PATIENT'], 'disabled', false, ['tags', 'recall', 'practitioner', 'enable']],
    ['a deleter where the clinic allows it', ['DELETE_PATIENTS_DETAILS'], 'all', true, ['delete']],
    ['a deleter where the clinic does not', ['DELETE_PATIENTS_DETAILS'], 'all', false, []],
    ['an approver in the pending list', ['CONFIRM_PATIENT_DETAILS'], 'pending', false, ['approve']],
    ['an approver elsewhere', ['CONFIRM_PATIENT_DETAILS'], 'mine', true, []],
    ['a viewer', ['VIEW_PATIENTS_DETAILS'], 'pending', true, []],
  ])('%s', (_who, permissions, list, allowDelete, expected) => {
    expect(shown(availableBulkActions(grantedFrom(permissions), list, allowDelete))).toEqual(expected);
  });
});

describe('bulk failure text', () => {
  it.each([
    ['delete', 'CONFLICT', 'patientTools.bulk.deleteConflict'],
    ['delete', 'FORBIDDEN', 'errors.FORBIDDEN'],
    ['disable', 'CONFLICT', 'errors.CONFLICT'],
  ] as const)('%s failing with %s', (change, code, key) => {
    expect(bulkFailureKey(change, code)).toBe(key);
  });
});
