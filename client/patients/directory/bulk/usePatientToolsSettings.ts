import { useQuery } from '@apollo/client/react';
import { PatientToolsSettingsDocument } from '../../../src/gql/graphql';

/** Whether the clinic lets records move to the recycle bin; false until known. Asked only when `needed`. */
export function useAllowDelete(needed: boolean): boolean {
  const { data } = useQuery(PatientToolsSettingsDocument, { skip: !needed });
  return data?.companySettings.allowDelete ?? false;
}
