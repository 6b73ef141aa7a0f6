/** The most patients one bulk change may name. */
export const MAX_BULK_PATIENTS = 500;

/** One change applied to every selected patient. */
export type BulkChange =
  | { readonly kind: 'addTags'; readonly tagIds: readonly string[] }
  | { readonly kind: 'removeTags'; readonly tagIds: readonly string[] }
  | { readonly kind: 'practitioner'; readonly practitionerId: string | null }
  | { readonly kind: 'disable' }
  | { readonly kind: 'enable' }
  | { readonly kind: 'delete' }
  | { readonly kind: 'approve' }
  | { readonly kind: 'recall'; readonly dueDate: string | null; readonly dueNote: string | null };

/** The catalogue key of the text for a failed bulk change. */
export function bulkFailureKey(change: BulkChange['kind'], code: string): string {
  if (change === 'delete' && code === 'CONFLICT') return 'patientTools.bulk.deleteConflict';
  return `errors.${code}`;
}
