import { describe, expect, it } from 'vitest';
import { schemaEnumValues } from '../../testing/schemaEnums';
import {
  CLINICAL_SETTINGS_AREAS,
  COMMUNICATION_SETTINGS_AREAS,
  INVENTORY_AREAS,
  LAB_AREAS,
  namesOfAreas,
  TREATMENT_SETTINGS_AREAS,
} from '../modules/areas';
import { MODULES } from '../modules/modules';
import { createdCounterpart, grantedFrom } from './accessLevel';

// The shell's access table against the schema's Permission enum, read from the schema files themselves.
describe('permission names and the schema', () => {
  const schemaNames = schemaEnumValues('Permission');
  const inSchema = new Set(schemaNames);
  const areas = [
    INVENTORY_AREAS, LAB_AREAS, TREATMENT_SETTINGS_AREAS, CLINICAL_SETTINGS_AREAS, COMMUNICATION_SETTINGS_AREAS,
  ];

  it('names only schema permissions in modules, areas and created-only counterparts', () => {
    const named = [
      ...MODULES.flatMap((module) => (module.access === 'always' ? [] : module.access)),
      ...namesOfAreas(...areas),
      ...[...grantedFrom(schemaNames)].flatMap((name) => createdCounterpart(name) ?? []),
    ];
    expect(named.filter((name) => !inSchema.has(name))).toEqual([]);
  });

  it('knows every schema permission and nothing else', () => {
    expect(schemaNames).toHaveLength(inSchema.size);
    expect([...grantedFrom([...schemaNames, 'VIEW_WORMHOLES', 'view_logs'])].sort()).toEqual([...inSchema].sort());
  });
});
