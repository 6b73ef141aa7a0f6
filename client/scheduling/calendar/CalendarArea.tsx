import { ModuleGate } from '../../foundation/shell/screens/ModuleGate';
import { CalendarScreen } from './CalendarScreen';

/** The calendar behind the module's access check. */
export function CalendarArea() {
  return (
    <ModuleGate moduleId="calendar">
      <CalendarScreen />
    </ModuleGate>
  );
}
