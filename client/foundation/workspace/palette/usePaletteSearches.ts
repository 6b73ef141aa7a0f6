import { FindInvoiceByNumberDocument, PalettePatientsDocument } from '../../../src/gql/graphql';
import { hasAnyOf } from '../../shell/access/accessLevel';
import { useShell } from '../../shell/context/useShell';
import { canViewInvoices } from './paletteCommands';
import type { PaletteInvoice, PalettePatient } from './PaletteItems';
import { looksLikeInvoiceNumber, searchTerm } from './searchTerm';
import { useRemoteSearch, type RemoteSearch } from './useRemoteSearch';

export interface PaletteSearches {
  readonly patients: RemoteSearch<PalettePatient>;
  readonly invoices: RemoteSearch<PaletteInvoice>;
}

/** The patients and invoices the palette's text finds, for a user who may see them. */
export function usePaletteSearches(text: string): PaletteSearches {
  const { granted } = useShell();
  const term = searchTerm(text);
  const patientTerm = hasAnyOf(granted, ['VIEW_PATIENTS_DETAILS']) ? term : null;
  const invoiceTerm = term !== null && canViewInvoices(granted) && looksLikeInvoiceNumber(term) ? term : null;
  return {
    patients: useRemoteSearch(PalettePatientsDocument, patientTerm, (data) => data.patients.items),
    invoices: useRemoteSearch(FindInvoiceByNumberDocument, invoiceTerm, (data) => data.invoices.items),
  };
}

/** The invoices any text of two characters or more finds, for the collect-payment dialog. */
export function useInvoiceSearch(text: string): RemoteSearch<PaletteInvoice> {
  return useRemoteSearch(FindInvoiceByNumberDocument, searchTerm(text), (data) => data.invoices.items);
}
