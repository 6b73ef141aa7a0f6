import { createRoute, type AnyRoute } from '@tanstack/react-router';
import { moduleArea, upcoming } from '../foundation/shell/screens/moduleRoutes';
import { patientDirectoryRoute } from './directory/route';
import { editPatientRoute, newPatientRoute } from './form/route';
import { patientRecordRoute } from './record/route';

/** `/patients`: the directory, registering a patient, and one patient's record and details. */
export function patientRoutes<TParent extends AnyRoute>(application: TParent) {
  const patients = moduleArea(application, '/patients', 'patients');
  const patient = createRoute({ getParentRoute: () => patients, path: '$patientId' });
  return patients.addChildren([
    patientDirectoryRoute(patients),
    newPatientRoute(patients),
    upcoming(patients, 'import', 'patients'),
    patient.addChildren([patientRecordRoute(patient), editPatientRoute(patient)]),
  ]);
}
