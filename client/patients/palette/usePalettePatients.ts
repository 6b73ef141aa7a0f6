import { useMemo } from 'react';
import { hasAnyOf, type Granted } from '../../foundation/shell/access/accessLevel';
import { searchTerm } from '../../foundation/workspace/palette/searchTerm';
import { useRemoteSearch, type RemoteSearch } from '../../foundation/workspace/palette/useRemoteSearch';
import { PalettePatientsDocument } from '../../src/gql/graphql';
import type { FoundPatient } from './PatientResult';

/** The patients the palette's text finds, for a user who may see patients; each opens the patient's record. */
export function usePalettePatients(text: string, granted: Granted): RemoteSearch<FoundPatient> {
  const term = hasAnyOf(granted, ['VIEW_PATIENTS_DETAILS']) ? searchTerm(text) : null;
  const search = useRemoteSearch(PalettePatientsDocument, term, (data) => data.patients.items);
  const items = useMemo(
    () =>
      search.items.map((patient) => ({ ...patient, value: `patient:${patient.id}`, href: `/patients/${encodeURIComponent(patient.id)}` })),
    [search.items],
  );
  return { ...search, items };
}
