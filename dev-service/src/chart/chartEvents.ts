import type { LiveHub } from '../live/hub.js';
import { liveTopic } from '../live/topics.js';

export type ChartEventKind = 'CREATED' | 'UPDATED' | 'DELETED';
export type ChartEntity = 'OPERATION' | 'STEP' | 'FINDING' | 'NOTE' | 'CANAL' | 'DENTITION';

/** Tells the patient's chart subscribers what changed; call it once the write has committed. */
export function publishChartEvent(live: LiveHub, patientId: string, kind: ChartEventKind, entity: ChartEntity, id: string): void {
  live.publish(liveTopic('patientChartEvents', patientId), { kind, entity, id });
}
