import type { Resolvers } from '../generated/graphql.js';
import { addPatientFamily, patientFamily, removePatientFamily } from './family.js';
import { assignPatientFileNumber, deletePatient, setPatientDisabled, setPatientPhoto } from './headerActions.js';
import { patientEvents } from './events.js';
import { patientSummary } from './summary.js';
import { patientTimeline } from './timeline.js';
import { patientStore } from './store.js';

// GraphQL resolvers of the patient record.
export const patientRecordResolvers: Pick<Resolvers, 'Patient' | 'Query' | 'Mutation' | 'Subscription'> = {
  Patient: {
    selfRegistration: (row, _, context) => {
      const registration = patientStore(context.services.db).selfRegistration(row.id);
      if (!registration) return null;
      return {
        registeredAt: registration.registered_at,
        linkKind: registration.link_kind,
        linkName: registration.link_name,
        appointmentId: registration.appointment_id,
      };
    },
    // No upload store exists yet, so no patient has a photo.
    photoUrl: () => null,
    photoThumbnailUrl: () => null,
    // Recall rules do not exist yet; the recall date is the next recall.
    nextRecallDueOn: (row) => row.due_date,
  },
  Query: { patientSummary, patientFamily, patientTimeline },
  Mutation: { setPatientPhoto, assignPatientFileNumber, setPatientDisabled, deletePatient, addPatientFamily, removePatientFamily },
  Subscription: { patientEvents },
};
