import { serviceError } from '../errors.js';

export const MAX_PAGE_SIZE = 200;

export interface PageRequest {
  page: number;
  pageSize: number;
  offset: number;
}

export interface Page<T> {
  items: T[];
  total: number;
  page: number;
  pageSize: number;
}

/** A list query's page argument, checked: page from 1, size 1 to 200 (absent: the first page of 25). */
export function pageRequest(input: { page?: number | null; pageSize?: number | null } | null | undefined): PageRequest {
  const page = input?.page ?? 1;
  const pageSize = input?.pageSize ?? 25;
  if (page < 1) throw serviceError('VALIDATION', { field: 'page', fields: ['page'] });
  if (pageSize < 1 || pageSize > MAX_PAGE_SIZE) throw serviceError('VALIDATION', { field: 'pageSize', fields: ['pageSize'] });
  return { page, pageSize, offset: (page - 1) * pageSize };
}
