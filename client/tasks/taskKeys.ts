/** The root of the tasks query-key family: every root field the task screens read. The task screens add their child keys below it. */
import { queryKey } from '../foundation/cache/queryKey';

export const taskKeys = {
  all: queryKey(['tasks'], [{ fieldName: 'tasks' }, { fieldName: 'task' }, { fieldName: 'taskCounts' }]),
} as const;
