import { Temporal } from 'temporal-polyfill';
import type { DirectoryFilter, DirectorySearch, DirectorySort } from './directoryTypes';

// From the address to what the server is asked: the patient filter, the sort and the quick cards' filters. Dates are
// days in the clinic's time zone at the moment the screen opened; weeks run Sunday to Saturday.

export interface FilterClock {
  /** When the screen opened. */
  readonly now: Temporal.Instant;
  /** The clinic's time zone. */
  readonly timeZone: string;
}

export interface FilterContext extends FilterClock {
  /** The shell's current branch, used when the address names none. */
  readonly currentBranchId: string | null;
  /** The signed-in user, whose patients the `mine` list shows. */
  readonly userId: string;
}

interface ClinicDays {
  readonly yesterday: string;
  readonly weekStart: string;
  readonly weekEnd: string;
  readonly monthFirst: string;
  readonly monthLast: string;
  /** The first moment of this month, as an ISO timestamp with the zone's offset. */
  readonly monthStart: string;
}

function clinicDays({ now, timeZone }: FilterClock): ClinicDays {
  const today = now.toZonedDateTimeISO(timeZone).toPlainDate();
  // dayOfWeek runs Monday 1 to Sunday 7: Sunday is 0 days into its week.
  const sunday = today.subtract({ days: today.dayOfWeek % 7 });
  const first = today.with({ day: 1 });
  return {
    yesterday: today.subtract({ days: 1 }).toString(),
    weekStart: sunday.toString(),
    weekEnd: sunday.add({ days: 6 }).toString(),
    monthFirst: first.toString(),
    monthLast: today.with({ day: today.daysInMonth }).toString(),
    monthStart: first.toZonedDateTime({ timeZone }).toString({ timeZoneName: 'never' }),
  };
}

/** The later of two ISO timestamps. */
function later(a: string, b: string): string {
  return Temporal.Instant.compare(Temporal.Instant.from(a), Temporal.Instant.from(b)) >= 0 ? a : b;
}

/** The branch the lists are limited to: none for `all`, else the address's branch or the shell's. */
export function directoryBranch(search: DirectorySearch, currentBranchId: string | null): string | null {
  if (search.branch === 'all') return null;
  return search.branch ?? currentBranchId;
}

/** The server filter for the parameters. */
export function directoryFilter(search: DirectorySearch, context: FilterContext): DirectoryFilter {
  const days = clinicDays(context);
  const filter: DirectoryFilter = {};
  const branchId = directoryBranch(search, context.currentBranchId);
  if (branchId !== null) filter.branchId = branchId;
  if (search.q !== undefined && search.q.trim() !== '') filter.search = search.q;
  if (search.tags) filter.tagIds = search.tags;
  if (search.gender) filter.gender = search.gender;
  if (search.temporary) filter.temporary = true;
  if (search.practitioner) filter.practitionerId = search.practitioner;
  if (search.referral) filter.referralSourceId = search.referral;

  switch (search.list) {
    case 'mine':
      filter.practitionerId = context.userId;
      break;
    case 'disabled':
      filter.status = 'DISABLED';
      break;
    case 'pending':
      filter.status = 'PENDING';
      break;
    case 'recalls':
      switch (search.due ?? 'week') {
        case 'overdue':
          filter.dueTo = days.yesterday;
          break;
        case 'week':
          filter.dueFrom = days.weekStart;
          filter.dueTo = days.weekEnd;
          break;
        case 'month':
          filter.dueFrom = days.monthFirst;
          filter.dueTo = days.monthLast;
          break;
      }
      break;
    default:
      break;
  }

  if (search.createdFrom) filter.createdFrom = search.createdFrom;
  if (search.createdTo) filter.createdTo = search.createdTo;
  if (search.birthday) filter.birthday = search.birthday;

  switch (search.quick) {
    case 'new':
      filter.createdFrom = filter.createdFrom ? later(filter.createdFrom, days.monthStart) : days.monthStart;
      break;
    case 'birthdays':
      filter.birthday = 'TODAY';
      break;
    case 'recalls':
      filter.dueFrom = days.weekStart;
      filter.dueTo = days.weekEnd;
      break;
    default:
      break;
  }
  return filter;
}

/** The sort: the chosen field (ascending unless asked), else recall date for recalls and newest first elsewhere. */
export function directorySort(search: DirectorySearch): DirectorySort {
  if (search.sort) return { field: search.sort, direction: search.dir ?? 'ASC' };
  if (search.list === 'recalls') return { field: 'DUE_DATE', direction: 'ASC' };
  return { field: 'CREATED_AT', direction: 'DESC' };
}

export interface QuickCountFilters {
  readonly newThisMonth: DirectoryFilter;
  readonly birthdaysToday: DirectoryFilter;
  readonly recallsThisWeek: DirectoryFilter;
  readonly pending: DirectoryFilter;
}

/** The quick cards' filters, each limited to the list's branch when there is one. */
export function quickCountFilters(branchId: string | null, clock: FilterClock): QuickCountFilters {
  const days = clinicDays(clock);
  const branch: DirectoryFilter = branchId === null ? {} : { branchId };
  return {
    newThisMonth: { ...branch, createdFrom: days.monthStart },
    birthdaysToday: { ...branch, birthday: 'TODAY' },
    recallsThisWeek: { ...branch, dueFrom: days.weekStart, dueTo: days.weekEnd },
    pending: { ...branch, status: 'PENDING' },
  };
}
