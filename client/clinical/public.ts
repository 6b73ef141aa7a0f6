// What other screens use of the clinical module.
export { ChartTab, type ChartTabProps } from './chart/ChartTab';
