import { describe, expect, it } from 'vitest';
import { grantedFrom } from '../foundation/shell/access/accessLevel';
import { offeredTabs, timelineKindsFor, type RecordTabId } from '../foundation/shell/modules/recordParts';
import { loadModuleRegistry } from './modules';

// The record's tabs and timeline kinds as the modules contribute them, put together as the app does.
const registry = await loadModuleRegistry();

describe('offeredTabs', () => {
  it.each<[string, string[], RecordTabId[]]>([
    ['no permissions', [], ['overview', 'family', 'tasks']],
    ['a created-only appointment viewer', ['VIEW_CREATED_APPOINTMENTS'], ['overview', 'appointments', 'family', 'tasks']],
    ['the change log', ['VIEW_PATIENTS_DETAILS_LOGS'], ['overview', 'family', 'logs', 'tasks']],
    ['created-only clinical records: timeline, not encounters', ['VIEW_CREATED_CLINICAL'],
      ['overview', 'clinical', 'prescriptions', 'timeline', 'family', 'tasks']],
  ])('%s', (_, permissions, tabs) => {
    expect(offeredTabs(grantedFrom(permissions), registry)).toEqual(tabs);
  });

  it('offers the encounter kind of the timeline to a created-only clinical viewer', () => {
    expect(timelineKindsFor(grantedFrom(['VIEW_CREATED_CLINICAL']), registry.timelineKinds)).toEqual(['ENCOUNTER']);
  });
});
