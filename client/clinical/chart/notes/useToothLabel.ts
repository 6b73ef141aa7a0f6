import { useQuery } from '@apollo/client/react';
import { ClinicNotationDocument } from '../../../src/gql/graphql';
import { formatTooth, type ToothNotation } from '../../teeth/notation';

const NOTATIONS: readonly string[] = ['FDI', 'UNIVERSAL', 'PALMER'];

/** A tooth as the clinic writes it (FDI until the clinic's notation is known). */
export function useToothLabel(tooth: number | null): string | null {
  const settings = useQuery(ClinicNotationDocument, { fetchPolicy: 'cache-first' });
  if (tooth === null) return null;
  const notation = settings.data?.companySettings.chartNotation ?? 'FDI';
  return formatTooth(tooth, (NOTATIONS.includes(notation) ? notation : 'FDI') as ToothNotation);
}
